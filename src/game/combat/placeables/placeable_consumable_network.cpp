/*
 * Sends and receives the notices that keep laid devices in step between clients. The owner's
 * client announces a device's time and position, and the master announces activation and removal.
 * Incoming notices are recorded first and then passed on through signals, so a listener can
 * already ask for the recorded values. The notices go to the other clients, so a sender does not
 * hear its own.
 */
#include "game/combat/placeables/placeable_consumable_network.h"

#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_client.h"
#include "game/combat/placeables/placeable_consumable.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {

PlaceableConsumableNetwork::PlaceableConsumableNetwork() {
    Dispatcher::Subscribe(EventId::ConsumalbeEmplace, *this, &PlaceableConsumableNetwork::OnEmplaced);
    Dispatcher::Subscribe(EventId::ConsumalbeActivate, *this, &PlaceableConsumableNetwork::OnActivated);
    Dispatcher::Subscribe(EventId::ConsumalbeRemove, *this, &PlaceableConsumableNetwork::OnRemoved);
    // The end of the battle or of the scene drops these two subscriptions as well, so the object
    // hears nothing more and does not serve a second battle.
    Dispatcher::Subscribe(EventId::BattleEnd, *this, [this] { Unsubscribes(); });
    Dispatcher::Subscribe(EventId::BeforeClosingTheScene, *this, [this] { Unsubscribes(); });
}

void PlaceableConsumableNetwork::Unsubscribes() {
    for (const EventId id : {EventId::ConsumalbeEmplace, EventId::ConsumalbeActivate, EventId::ConsumalbeRemove,
                             EventId::BattleEnd, EventId::BeforeClosingTheScene})
        Dispatcher::Unsubscribe(id, *this);
}

bool PlaceableConsumableNetwork::IsConnected() {
    return Rooms().InRoom();
}

bool PlaceableConsumableNetwork::AnswersFor(const PlaceableConsumable& device) {
    return Rooms().LocalActor() == device.SourcePlayerId();
}

// The device plays no part in the answer. It is asked anew at each call, so it follows the room
// when the master changes.
bool PlaceableConsumableNetwork::IsMine(const PlaceableConsumable&) const {
    return Rooms().IsMaster();
}

// Each call allocates another id although the method is const, so the caller has to keep the
// result.
int PlaceableConsumableNetwork::GetID() const {
    return Rooms().Objects().AllocateViewId();
}

// Without a record this returns the present time and does not store it, so a second call gives a
// later value. With a notice of 120.0 that arrives at 120.3 it returns 120.0, and a copy laid then
// counts from the owner's moment.
double PlaceableConsumableNetwork::GetTimeEmplace(const PlaceableConsumable& device) {
    const auto recorded = m_timeEmplace.find(device.BattleID());
    return recorded != m_timeEmplace.end() ? recorded->second : Rooms().ServiceSeconds();
}

void PlaceableConsumableNetwork::ToEmplace(const PlaceableConsumable& device) {
    if (!IsConnected() || !AnswersFor(device)) return;
    // The owner gets no notice of its own, so it records the time here. An earlier record is kept.
    m_timeEmplace.try_emplace(device.BattleID(), device.EmplaceTime());
    const PlaceableEmplaced notice{.battleId = device.BattleID(),
                                   .consumableId = device.ID(),
                                   .sourcePlayerId = device.SourcePlayerId(),
                                   .position = device.Position(),
                                   .level = device.Level(),
                                   .isPremium = device.IsPremium(),
                                   .emplaceTime = device.EmplaceTime()};
    Dispatcher::Send(EventId::ConsumalbeEmplace, notice, EventTargetType::ToOthers);
}

// Any client may call this, but it sends from the master alone, so a copy that activates on a
// notice does not echo it.
void PlaceableConsumableNetwork::ToActivate(const PlaceableConsumable& device) {
    if (IsConnected() && Rooms().IsMaster())
        Dispatcher::Send(EventId::ConsumalbeActivate, PlaceableActivated{.battleId = device.BattleID()},
                         EventTargetType::ToOthers);
}

void PlaceableConsumableNetwork::ToRemove(const PlaceableConsumable& device) {
    if (IsConnected() && Rooms().IsMaster())
        Dispatcher::Send(EventId::ConsumalbeRemove, PlaceableRemoved{.battleId = device.BattleID()}, EventTargetType::ToOthers);
}

void PlaceableConsumableNetwork::OnEmplaced(const EventInfo_U& info) {
    const auto notice = ShapedFromPayload<PlaceableEmplaced>(info);
    // A payload that does not have the expected shape is dropped without a record or a signal.
    if (!notice) return;
    m_timeEmplace.try_emplace(notice->battleId, notice->emplaceTime);
    // The latest position wins, while the first time stays.
    m_positions.insert_or_assign(notice->battleId, notice->position);
    Emplaced.Emit(*notice);
}

// The signal is not repeated, so a copy laid after the notice finds its position here.
std::optional<Vec3> PlaceableConsumableNetwork::AnnouncedPosition(int battleId) const {
    const auto known = m_positions.find(battleId);
    return known != m_positions.end() ? std::optional(known->second) : std::nullopt;
}

void PlaceableConsumableNetwork::OnActivated(const PlaceableActivated& notice) {
    Activated.Emit(notice.battleId);
}

void PlaceableConsumableNetwork::OnRemoved(const PlaceableRemoved& notice) {
    // Erased before the signal: a listener to `Removed` no longer finds the time or the position.
    m_timeEmplace.erase(notice.battleId);
    m_positions.erase(notice.battleId);
    Removed.Emit(notice.battleId);
}

}  // namespace Orv
