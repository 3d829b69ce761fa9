#include "game/combat/placeables/placeable_consumable_network.h"

#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_client.h"
#include "game/combat/placeables/placeable_consumable.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {

PlaceableConsumableNetwork::PlaceableConsumableNetwork() {
    Dispatcher::Subscribe(EventId::ConsumalbeEmplace, *this, &PlaceableConsumableNetwork::OnEmplaced);
    Dispatcher::Subscribe(EventId::ConsumalbeActivate, *this, &PlaceableConsumableNetwork::OnActivated);
    Dispatcher::Subscribe(EventId::ConsumalbeRemove, *this, &PlaceableConsumableNetwork::OnRemoved);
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
    if (Rooms().LocalActor() == device.SourcePlayerId()) return true;
    // A bot's device is announced by the master, which runs the bot.
    const IUnitBehaviour* owner = device.SourceUnit();
    return owner && owner->IsBot() && Rooms().IsMaster();
}

bool PlaceableConsumableNetwork::IsMine(const PlaceableConsumable&) const {
    return Rooms().IsMaster();
}

int PlaceableConsumableNetwork::GetID() const {
    return Rooms().Objects().AllocateViewId();
}

double PlaceableConsumableNetwork::GetTimeEmplace(const PlaceableConsumable& device) {
    const auto recorded = m_timeEmplace.find(device.BattleID());
    return recorded != m_timeEmplace.end() ? recorded->second : Rooms().ServiceSeconds();
}

void PlaceableConsumableNetwork::ToEmplace(const PlaceableConsumable& device) {
    if (!IsConnected() || !AnswersFor(device)) return;
    m_timeEmplace.try_emplace(device.BattleID(), device.EmplaceTime());
    Dispatcher::Send(EventId::ConsumalbeEmplace,
                     EventInfo_U{device.BattleID(), device.ID(), device.SourcePlayerId(), device.Position(), device.Level(),
                                 device.IsPremium(), device.EmplaceTime()},
                     EventTargetType::ToOthers);
}

void PlaceableConsumableNetwork::ToActivate(const PlaceableConsumable& device) {
    if (IsConnected() && Rooms().IsMaster())
        Dispatcher::Send(EventId::ConsumalbeActivate, EventInfo_I(device.BattleID()), EventTargetType::ToOthers);
}

void PlaceableConsumableNetwork::ToRemove(const PlaceableConsumable& device) {
    if (IsConnected() && Rooms().IsMaster())
        Dispatcher::Send(EventId::ConsumalbeRemove, EventInfo_I(device.BattleID()), EventTargetType::ToOthers);
}

void PlaceableConsumableNetwork::OnEmplaced(const EventInfo_U& info) {
    if (info.Length() < 7 || !info[0].Is<int>() || !info[6].Is<double>()) return;
    const int battleId = info[0].Get<int>();
    m_timeEmplace.try_emplace(battleId, info[6].Get<double>());
    m_positions.insert_or_assign(battleId, info[3].Get<Vec3>());
    Emplaced.Emit(battleId, info[1].Get<int>(), info[2].Get<int>(), info[3].Get<Vec3>(), info[4].Get<int>(), info[5].Get<bool>());
}

std::optional<Vec3> PlaceableConsumableNetwork::AnnouncedPosition(int battleId) const {
    const auto known = m_positions.find(battleId);
    return known != m_positions.end() ? std::optional(known->second) : std::nullopt;
}

void PlaceableConsumableNetwork::OnActivated(const EventInfo_I& info) {
    Activated.Emit(info.int1);
}

void PlaceableConsumableNetwork::OnRemoved(const EventInfo_I& info) {
    m_timeEmplace.erase(info.int1);
    m_positions.erase(info.int1);
    Removed.Emit(info.int1);
}

}  // namespace Orv
