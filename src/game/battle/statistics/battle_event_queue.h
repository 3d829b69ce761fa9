/*
 * Declares the queue between the battle's messages and the server's event requests. Its state is
 * two lists and two flags: an event moves from the pending list to the sent one, and the flags
 * tell whether the sending coroutine should run and whether it has to hold back.
 */
#pragma once

#include "game/contracts/battle/battle_event.h"
#include "game/contracts/battle/i_battle_event_queue.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Orv {

class IBattleController;
class IBattleServer;
class IGameManager;
class ILogger;
class IUIUnit;
class UnitSelectController;

/// Turns the local player's deeds into records, announces each as `BattleEvent`, and sends them every few seconds.
class BattleEventQueue final : public MonoSenderBase, public IBattleEventQueue {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    // Stays true after a failed answer, because the returned batch is pending again.
    bool IsWaitForAnswer() const override { return m_waitForAnswer || !m_battleEvents.empty(); }
    // Not a plain getter: it moves the pending events to the sent list, and with `endBattle` it
    // also empties that list and stops the sending.
    Json GetDataEvents(bool endBattle) override;

private:
    using Events = std::vector<std::shared_ptr<BattleEvent>>;

    void OnFirstFrame() override;
    void OnDestroyed() override;
    void OnUnitTaken(IUIUnit& unit, int team);
    void OnDeed(const StatisticItem& item);
    void OnAnswer(const Parameters& response);
    void AddEvent(std::shared_ptr<BattleEvent> event);
    Routine SendNowAndThen();

    float m_sendingTimer = 5;  ///< Seconds.
    std::vector<BattleEventType> m_acceptedTypes;

    Container* m_services = nullptr;
    IBattleServer* m_battleServer = nullptr;
    IGameManager* m_gameManager = nullptr;
    IBattleController* m_battleController = nullptr;
    UnitSelectController* m_unitSelect = nullptr;
    ILogger* m_logger = nullptr;

    Events m_battleEvents;   ///< Pending, oldest first.
    Events m_processEvents;  ///< Sent and not yet answered.
    // Set when a unit is taken, cleared by the final GetDataEvents.
    bool m_sending = false;
    // True from a request until its answer, successful or not. It keeps a second batch from
    // joining the first, so a failure returns exactly what was sent.
    bool m_waitForAnswer = false;
};

}  // namespace Orv
