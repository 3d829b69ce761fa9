/*
 * Applies a placed device's buffs to the units under its influence and signals when that impact
 * starts and ends. `ToImpact` drives it: the one-shot kind raises and drops the flag within a
 * single call, while the area kind compares the present units with those of the previous call and
 * leaves its end to a timer. `GiveBuff` is the shared step that both applies a buff here and
 * announces it to other clients.
 */
#include "game/combat/placeables/placeable_impacts.h"

#include <limits>

#include "engine/rooms/network_view.h"
#include "engine/rooms/room_client.h"
#include "game/combat/buffs/buff_start.h"
#include "game/combat/buffs/buff_stop.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/combat/buffs/i_buff_dispatcher.h"
#include "game/combat/placeables/placeable_consumable.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {
namespace {

constexpr float kLeastInAreaSeconds = 20;

/// The master speaks for a bot's device to everybody, since its own copy is one of theirs.
EventTargetType TargetOfBuffEvents(const PlaceableConsumable& device, const ImpactServices& services) {
    const SharedPlayer source = services.players ? services.players->GetPlayer(device.SourcePlayerId()) : nullptr;
    return source && source->IsBot() && Rooms().IsMaster() ? EventTargetType::ToAll : EventTargetType::ToOthers;
}

// Passes over dead units and those whose events belong to another client, so this client starts
// buffs only on living units that it answers for.
bool IsOwnedHere(const IUnitBehaviour& unit) {
    return unit.IsMineForEvents() && !unit.IsDead();
}

bool HasActiveBuff(const IUnitBehaviour& unit, int buffId) {
    const IBuffController* buffs = unit.BuffController();
    return buffs && buffs->AllActiveBuffs().Contains(buffId);
}

// Uses `services.buffs` without a test, so callers must have ruled out null first.
void GiveBuff(IUnitBehaviour& unit, const UserBuff& buff, const PlaceableConsumable& device, const ImpactServices& services) {
    services.buffs->AddBuff(unit.BuffController(), device.SourcePlayerId(), device.SourceUnitId(), buff.buffData->id, buff.level,
                            buff.isPremium, false);
    Dispatcher::Send(EventId::StartBuff,
                     BuffStart{.receiverId = unit.PlayerID(),
                               .performerId = device.SourcePlayerId(),
                               .performerUnitId = device.SourceUnitId(),
                               .buffId = buff.buffData->id,
                               .level = buff.level,
                               .isPremium = buff.isPremium},
                     TargetOfBuffEvents(device, services), unit.PlayerID());
}

// `from` is the floor of the result: with 20 and buffs of 5 and 12 seconds it stays 20, with 5 and
// 30 it becomes 30. Buffs without a duration setting don't count. The settings are taken at the
// device's level and premium flag, not at the buff's own.
float LongestBuff(const PlaceableConsumable& device, float from) {
    float longest = from;
    for (const UserBuff& buff : device.Buffs()) {
        const Settings settings = buff.buffData->GetSpecificSettings(device.Level(), device.IsPremium());
        if (const Clamper* duration = settings.Find(Setting::Duration))
            longest = std::max(longest, static_cast<float>(ToInt(duration->Max())));
    }
    return longest;
}

}  // namespace

// The flag changes before the signal goes out, so a listener that reads `IsImpact` sees the new
// state. Setting the value it already has emits nothing.
void IImpactOfPlaceableConsumable::SetIsImpact(bool isImpact) {
    if (m_isImpact == isImpact) return;
    m_isImpact = isImpact;
    m_isImpactChanged.Emit(isImpact);
}

// The flag has to rise first: dropping it when it is already false would emit nothing, and
// listeners would not learn that the impact is over.
void NoImpact::ToImpact(PlaceableConsumable&) {
    SetIsImpact(true);
    SetIsImpact(false);
}

void OneTickImpact::ToImpact(PlaceableConsumable& device) {
    SetIsImpact(true);
    for (const Handle<IUnitBehaviour>& unit : device.UnitsUnderInfluence()) {
        if (!unit || !IsOwnedHere(*unit) || !m_services.buffs) continue;
        for (const UserBuff& buff : device.Buffs()) {
            if (HasActiveBuff(*unit, buff.buffData->id)) continue;
            GiveBuff(*unit, buff, device, m_services);
            // The local controller loses the buff again in the same pass, and no `StopBuff` is
            // sent for it.
            m_services.buffs->RemoveBuff(unit->BuffController(), buff.buffData->id);
        }
    }
    SetIsImpact(false);
}

// With no duration among the buffs this gives the lowest float, a huge negative number, so a
// caller can't count on a time of zero or more.
float OneTickImpact::TimeImpact(const PlaceableConsumable& device) const {
    return LongestBuff(device, std::numeric_limits<float>::lowest());
}

// Meant to be called again as the units change. If the last call saw A and B and this one sees B
// and C, then C gets the buffs, A loses them, and B gets only those it no longer has. The
// remembered list is replaced after both passes, because both compare against it.
void WhileInAreaImpact::ToImpact(PlaceableConsumable& device) {
    AddBuffsOnEntered(device);
    RemoveBuffsFromLeft(device);
    m_prevTargets = device.UnitsUnderInfluence();
    // The timer starts with the first call only, so units that enter later don't prolong the
    // impact.
    if (IsImpact()) return;
    SetIsImpact(true);
    m_streamImpact = After(device, TimeImpact(device), [this, device = Handle(device)] {
        if (device) EndImpact(device->Buffs(), device->UnitsUnderInfluence());
    });
}

void WhileInAreaImpact::AddBuffsOnEntered(PlaceableConsumable& device) {
    if (!m_services.buffs) return;
    for (const Handle<IUnitBehaviour>& unit : device.UnitsUnderInfluence()) {
        if (!unit || !IsOwnedHere(*unit)) continue;
        const bool wasTarget = std::ranges::find(m_prevTargets, unit) != m_prevTargets.end();
        for (const UserBuff& buff : device.Buffs()) {
            // A unit that stayed is given a buff again once it has run out, while a newcomer gets
            // it even if the same buff is already active.
            if (wasTarget && HasActiveBuff(*unit, buff.buffData->id)) continue;
            GiveBuff(*unit, buff, device, m_services);
        }
    }
}

void WhileInAreaImpact::RemoveBuffsFromLeft(PlaceableConsumable& device) {
    if (!m_services.buffs) return;
    const auto& inside = device.UnitsUnderInfluence();
    for (const Handle<IUnitBehaviour>& unit : m_prevTargets) {
        // Death doesn't matter here as it does when giving, so a unit that died and dropped out of
        // the area still loses the buffs.
        if (!unit || std::ranges::find(inside, unit) != inside.end() || !unit->IsMineForEvents()) continue;
        for (const UserBuff& buff : device.Buffs()) {
            m_services.buffs->RemoveBuff(unit->BuffController(), buff.buffData->id);
            Dispatcher::Send(EventId::StopBuff, BuffStop{.receiverId = unit->PlayerID(), .buffId = buff.buffData->id},
                             TargetOfBuffEvents(device, m_services), 0);
        }
    }
}

// The flag drops last, so listeners find the timer stopped and the targets forgotten, and a new
// impact treats every unit as a newcomer.
void WhileInAreaImpact::EndImpact(const std::vector<UserBuff>& buffs, const std::vector<Handle<IUnitBehaviour>>& targets) {
    if (m_services.buffs) {
        for (const Handle<IUnitBehaviour>& target : targets) {
            if (!target) continue;
            for (const UserBuff& buff : buffs) m_services.buffs->RemoveBuff(target->BuffController(), buff.buffData->id);
        }
    }
    m_prevTargets.clear();
    m_streamImpact.Stop();
    SetIsImpact(false);
}

// The timer stops first, so that the end of an abandoned use can't cut the next one short.
void WhileInAreaImpact::Reset() {
    m_streamImpact.Stop();
    m_prevTargets.clear();
    IImpactOfPlaceableConsumable::Reset();
}

float WhileInAreaImpact::TimeImpact(const PlaceableConsumable& device) const {
    return LongestBuff(device, kLeastInAreaSeconds);
}

// The impacts share the service pointers, as do their clones, so both services must outlive them.
// `TimerAndTriggerImpact` reports the type `None`, just as `NoImpact` does, but only the former is
// in this list.
std::vector<SharedImpact> RegisteredImpacts(ImpactServices services) {
    return {std::make_shared<OneTickImpact>(services), std::make_shared<WhileInAreaImpact>(services),
            std::make_shared<TimerAndTriggerImpact>(services)};
}

}  // namespace Orv
