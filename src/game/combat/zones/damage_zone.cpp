/*
 * Ties a zone's hit points to buffs on the vehicle. `CheckOnBuffs` stores the unit and dispatcher,
 * without which the zone has no usable hit points, and compares the current share with each
 * threshold. Damage alone changes no buffs; it only starts the timed repair, which checks them
 * itself when it ends.
 */
#include "game/combat/zones/damage_zone.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"
#include "game/combat/buffs/battle_buff.h"
#include "game/combat/buffs/buff_start.h"
#include "game/combat/buffs/buff_stop.h"
#include "game/combat/buffs/i_buff_controller.h"
#include "game/combat/buffs/i_buff_dispatcher.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/events/dispatcher.h"

namespace Orv {

void BuffsByValue::Describe(Fields& fields) {
    fields.Required("paramValue", paramValue);
    fields.Required("buffs", buffs);
}

void BuffsByValue::Check(const Clamper& hp, IBuffController& unit, IBuffDispatcher& dispatcher, int performer) {
    const bool isDue = hp.Percent() <= paramValue;
    // Only a crossing matters. With a `paramValue` of 0.5, falling from 0.6 to 0.4 starts the
    // buffs, falling on to 0.3 does nothing, and rising to 0.6 stops them.
    if (isDue == isActive) return;
    // Throws `std::bad_cast` if the unit is not also an `IUnitBehaviour`.
    const int player = dynamic_cast<IUnitBehaviour&>(unit).PlayerID();
    for (const int id : buffs) {
        // Made on both paths to look the buff up by its id; an id that yields none is neither
        // started nor stopped.
        const auto buff = dispatcher.CreateBattleBuff(id, 0, false);
        if (buff && isDue) {
            dispatcher.AddBuff(&unit, performer, -1, buff->ID(), 0, false, false);
            Dispatcher::Send(
                EventId::StartBuff,
                BuffStart{.receiverId = player, .performerId = performer, .buffId = buff->ID(), .level = buff->Level()},
                EventTargetType::ToOthers);
        } else if (buff) {
            dispatcher.RemoveBuff(&unit, buff->ID());
            Dispatcher::Send(EventId::StopBuff, BuffStop{.receiverId = player, .buffId = buff->ID()}, EventTargetType::ToOthers);
        }
        Log::Error("{} buff by critZone: {}", isDue ? "Start" : "Stop", id);
    }
    isActive = isDue;
}

void DamageZone::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("type", type);
    fields.Optional("colliders", colliders);
    fields.Optional("koefficient", koefficient);
    fields.Optional("parameters", parameters);
    fields.Optional("buffs", m_buffs);
    fields.Optional("repairToPercent", m_repairToPercent);
    fields.Optional("repairTime", m_repairTime);
}

void DamageZone::ChangeHealth(int delta) {
    Clamper* hp = HitPoints();
    // A zone that has no buffs never loses hit points.
    if (m_buffs.empty() || !hp) return;
    *hp += static_cast<float>(delta);
    if (hp->Minimum() && !m_repair) m_repair = StartRoutine(*this, RepairOverTime());
}

void DamageZone::CheckOnBuffs(IBuffController& unit, IBuffDispatcher& dispatcher, int performer) {
    // Must be set before `CheckBuffs`, which dereferences both, and `HitPoints` gives null until
    // the unit is known.
    m_unit = unit;
    m_buffDispatcher = dispatcher;
    CheckBuffs(performer);
}

void DamageZone::Repair() {
    // Leaves the buffs as they are until the next check.
    if (Clamper* hp = HitPoints()) hp->Refresh();
}

void DamageZone::CheckBuffs(int performer) {
    const Clamper* hp = HitPoints();
    if (!hp) return;
    for (BuffsByValue& buffs : m_buffs) buffs.Check(*hp, *m_unit, *m_buffDispatcher, performer);
}

Routine DamageZone::RepairOverTime() {
    const SharedClamper hp = parameters.Share(Setting::HP);
    // With a maximum of 100, a share of 0.5 and 4 seconds, each step adds 12.5, and four steps add
    // 50.
    const float step = hp->Max() * m_repairToPercent / m_repairTime;
    for (int second = 0; second < CeilToInt(m_repairTime); ++second) {
        hp->SetCurrent(hp->Current() + step);
        // The first step comes at once, and the buffs are checked a second after the last one.
        co_await Seconds(1);
    }
    CheckBuffs(-1);
}

void CritZone::Describe(Fields& fields) {
    DamageZone::Describe(fields);
    fields.Optional("collider", collider);
}

}  // namespace Orv
