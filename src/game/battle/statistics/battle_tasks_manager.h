#pragma once

#include "game/contracts/economy/i_battle_tasks_manager.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

class BattleTask;
class IBattleController;
class IBattleEventQueue;
class ILogger;
class IMainData;
class ITaskManager;
struct BattleEvent;

/// Advances the tasks by the local player's deeds and steps, and sends `DailyTasksUpdated` at most once a frame.
class BattleTasksManager final : public MonoSenderBase, public IBattleTasksManager, public virtual ISubscriber {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    const std::vector<std::shared_ptr<IBattleTask>>& ActiveTasks() const override { return m_activeTasks; }

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnBattleEvent(const BattleEvent& event);
    void FollowOdometer();

    ITaskManager* m_taskManager = nullptr;
    IBattleEventQueue* m_eventQueue = nullptr;
    IMainData* m_mainData = nullptr;
    IBattleController* m_battleController = nullptr;
    ILogger* m_logger = nullptr;

    std::vector<std::shared_ptr<IBattleTask>> m_activeTasks;
    std::vector<BattleTask*> m_running;  ///< Those of them that are still in progress.
    float m_odometr = 0;                 ///< Metres covered in this battle.
    float m_lastOdometr = 0;             ///< The share of the units that were lost.
    bool m_sendEvent = false;
};

}  // namespace Orv
