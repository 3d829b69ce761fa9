/*
 * Collects battle events and passes them to the server in batches. Taken units and redirected
 * statistics become events in the pending list; a coroutine periodically moves that list to the
 * sent one, requests its delivery and waits for the answer. A failed answer puts the batch back in
 * front of newer events. At the end of a battle GetDataEvents hands out whatever is left in both
 * lists and tells the coroutine to stop.
 */
#include "game/battle/statistics/battle_event_queue.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/rooms/room_client.h"
#include "game/battle/flow/unit_select_controller.h"
#include "game/battle/statistics/statistics_redirect_message.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_game_manager.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/battle/statistic_item.h"
#include "game/contracts/battle/unit_taken_message.h"
#include "game/contracts/messages/subscriber_destroy_message.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/json/json_prefs.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_battle_server.h"
#include "game/server_link/http/i_data_handler.h"

namespace Orv {

void BattleEventQueue::Describe(Fields& fields) {
    fields.Optional("sendingTimer", m_sendingTimer);
    // Works as a filter in AddEvent: with an empty list no event is recorded.
    fields.Optional("events", m_acceptedTypes);
}

void BattleEventQueue::Inject(Container& services) {
    m_services = &services;
    services.Fill(m_battleServer, m_gameManager, m_battleController, m_unitSelect);
    m_logger = &services.Get<ILogger>("battle");
}

void BattleEventQueue::OnFirstFrame() {
    auto& dataHandler = m_services->Get<IDataHandler>();
    // Subscribed both ways: the handler gets the data requests from here, and its responses come
    // back to Reaction.
    AddSubscriber(dataHandler);
    dataHandler.AddSubscriber(*this);
    m_services->Get<IStatistics>().AddSubscriber(*this);
    m_gameManager->AddSubscriber(*this);
}

void BattleEventQueue::OnDestroyed() {
    Event(Message::SubscriberDestroy, Pack(SubscriberDestroyMessage{.subscriber = this}));
}

void BattleEventQueue::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::UnitBattleGot) {
        const UnitTakenMessage taken = Unpack<UnitTakenMessage>(parameters);
        if (auto* unit = dynamic_cast<IUIUnit*>(taken.unit)) OnUnitTaken(*unit, taken.team);
    } else if (message == Message::StatisticsRedirect) {
        OnDeed(*Unpack<StatisticsRedirectMessage>(parameters).item);
    } else if (message == Message::DataResponse && IsServerData(parameters, DataKey::BattleEvents)) {
        OnAnswer(parameters);
    }
}

void BattleEventQueue::OnUnitTaken(IUIUnit& unit, int team) {
    // Decides the kind of record. A respawn is stored without the team and the weapons, which only
    // the first choice of a unit carries.
    const bool isRespawn = m_unitSelect->NeedRespawnUnit(unit.ID());
    const StatisticItem item(isRespawn ? StatisticParameter::RespawnsCount : StatisticParameter::UnitID, 0,
                             StatisticItemType::Self, unit.ID());
    const auto event = std::make_shared<BattleEvent>(item, isRespawn ? BattleEventType::RespawnUnit : BattleEventType::SetUnit);
    if (!isRespawn) {
        event->data["team"] = team;
        Json& weapons = event->data["coUnits"] = Json::Array();
        for (const IUIEntity* weapon : unit.CoUnits())
            weapons.Push(Json::Object({{"coUnitId", weapon->ID()}, {"parentUnitId", Json()}}));
    }
    AddEvent(event);
    // The exchange starts the coroutine with the first unit only, as later ones find the flag
    // already set. Events recorded before that wait in the pending list.
    if (!std::exchange(m_sending, true)) Start(SendNowAndThen());
}

void BattleEventQueue::OnDeed(const StatisticItem& item) {
    if (const auto type = BattleEvent::TypeOf(item.Parameter()); type != BattleEventType::None)
        AddEvent(std::make_shared<BattleEvent>(item, type));
}

void BattleEventQueue::AddEvent(std::shared_ptr<BattleEvent> event) {
    // A type that is not accepted is dropped silently, while an accepted type that the factory
    // does not know is logged as an error. Neither is queued or announced.
    if (std::ranges::find(m_acceptedTypes, event->type) == m_acceptedTypes.end()) return;
    if (!BattleEvent::Exists(event->type))
        return m_logger->Error("Type of battle event '{}' is not found! Please, check factory!", event->type);
    const IUnitBehaviour* unit = m_battleController->CurrentUnit();
    // Distance and ping are stamped now, so they describe the moment of the deed and not that of
    // sending. Without a current unit the distance is 0.
    event->data["odometr"] = unit ? ToInt(unit->Odometer()) : 0;
    event->data["ping"] = Rooms().Ping();
    m_battleEvents.push_back(event);
    // The queue and the message share one event. The pointer is moved only here, after the queue
    // has taken its copy.
    Event(Message::BattleEvent, {std::move(event)});
}

Routine BattleEventQueue::SendNowAndThen() {
    for (;;) {
        co_await Seconds(m_sendingTimer);
        co_await Until([this] { return !m_waitForAnswer; });
        // Checked after both waits, since the battle may have ended during either of them.
        if (!m_sending) co_return;
        // Nothing is lost here: the events stay pending and the loop tries again after another
        // interval.
        if (m_battleEvents.empty() || !m_gameManager->BattleOptionsReceived()) continue;
        // Set before the request goes out, so that an answer arriving during the call would still
        // find it set.
        m_waitForAnswer = true;
        // Building the batch also moves the pending events to the sent list, so it must happen
        // exactly once for each request.
        const TextFields batch{{"battleId", std::to_string(m_battleServer->BattleID())},
                               {"roomName", m_battleServer->RoomName()},
                               {"json", GetDataEvents(false).Dump()}};
        Event(Message::DataRequest, Pack(DataRequestMessage{.key = DataKey::BattleEvents, .texts = batch}));
    }
}

void BattleEventQueue::OnAnswer(const Parameters& response) {
    // An answer that no request is waiting for is ignored. Otherwise the flag falls on success and
    // failure alike, which lets the loop go on.
    if (!std::exchange(m_waitForAnswer, false)) return;
    const Events sent = std::exchange(m_processEvents, {});
    if (!Unpack<DataOutcome>(response).success) {
        m_logger->Warning("Can't get response from server on battle events! Try to repeat");
        // Keeps the order of the events: with a and b sent and c pending, the next batch is a, b,
        // c.
        m_battleEvents.insert(m_battleEvents.begin(), sent.begin(), sent.end());
    }
    const JsonPrefs answer = AnswerOf(response);
    // The following batches then carry the id that the server has named.
    if (const Json* battleId = answer.Find("battleId")) m_battleServer->SetBattleID(battleId->AsInt());
}

Json BattleEventQueue::GetDataEvents(bool endBattle) {
    // Pending events are added behind any that are still unanswered. With a and b unanswered and c
    // pending, the final call returns all three, so nothing depends on the outstanding answer.
    std::ranges::move(std::exchange(m_battleEvents, {}), std::back_inserter(m_processEvents));
    Json records = Json::Array();
    for (const auto& event : m_processEvents) records.Push(event->data);
    if (endBattle) {
        m_processEvents.clear();
        // The coroutine sees this only when it next wakes, and then ends. As the sent list is
        // empty by now, a late failure has nothing to put back.
        m_sending = false;
    }
    return records;
}

}  // namespace Orv
