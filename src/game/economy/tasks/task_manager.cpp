#include "game/economy/tasks/task_manager.h"

#include "engine/inject/container.h"
#include "game/contracts/economy/i_store.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/server_options.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"

namespace Orv {

void TaskManager::Inject(Container& services) {
    m_services = &services;
    services.Fill(m_profile, m_store);
    m_logger = &services.Get<ILogger>("bank");
}

void TaskManager::OnFirstFrame() {
    m_services->Get<IUI>().AddSubscriber(*this);
    AddSubscriber(m_services->Get<IDataHandler>());
}

void TaskManager::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::TaskUpdate) RequestUpdate(parameters.Get<int>());
}

void TaskManager::RequestUpdate(int slot) {
    const auto task = TaskInSlot(slot);
    if (!task) return;
    if (const auto price = UpdatePrice(*task); price && !m_profile->Balance().HasEnough(*price)) {
        m_store->NotEnoughMoney(m_profile->Balance().Shortfall(*price));
        return m_logger->Warning("Task updating failed: not enough money!");
    }
    Event(Message::DataRequest, {DataType::Server, DataKey::TaskUpdate, Box(IntFields{{"slot", slot}})});
}

const std::vector<std::shared_ptr<ITask>>& TaskManager::ActiveTasks() const {
    return m_profile->DailyTasks();
}

Clamper TaskManager::FreeReplace() const {
    return {float(m_profile->FreeReplaces()), float(IGameData::Options().dailyTasksFreeReplaces)};
}

int TaskManager::UpdateTime() const {
    return static_cast<int>(m_profile->NextDayTimestamp() - static_cast<std::int64_t>(IGameData::CorrectedCurrentTimeStamp()));
}

}  // namespace Orv
