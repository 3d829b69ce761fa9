/*
 * Answers questions about the daily tasks straight from the profile, the server options and the
 * server clock, and keeps no copy of its own, so all three must be injected first.
 */
#include "game/economy/tasks/task_manager.h"

#include "engine/inject/container.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/server_options.h"
#include "game/contracts/profile/i_profile.h"

namespace Orv {

void TaskManager::Inject(Container& services) {
    m_serverClock = &services.Get<ServerClock>();
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_profile);
}

const std::vector<std::shared_ptr<ITask>>& TaskManager::ActiveTasks() const {
    return m_profile->DailyTasks();
}

Clamper TaskManager::FreeReplace() const {
    return {float(m_profile->FreeReplaces()), float(m_serverOptions->dailyTasksFreeReplaces)};
}

// The difference turns negative once the next day's timestamp has passed: with 5000 as that
// timestamp, a clock at 4100 gives 900 and one at 5100 gives -100.
int TaskManager::UpdateTime() const {
    return static_cast<int>(m_profile->NextDayTimestamp() -
                            static_cast<std::int64_t>(m_serverClock->CorrectedCurrentTimeStamp()));
}

}  // namespace Orv
