/*
 * Finds the zone that belongs to a collider or type and passes damage and buff checks on to it.
 * Losing hit points and checking buffs are separate calls, and a zone ignores damage until its
 * first buff check.
 */
#include "game/combat/zones/crit_zone_controller.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"

namespace Orv {

void CritZoneController::Describe(Fields& fields) {
    fields.Optional("critZones", m_critZones);
}

float CritZoneController::GetCoefficient(const Collider* collider) {
    if (!collider) {
        Log::Error("[CritZoneController] collider == NULL");
        return 1;
    }
    // Runs at the first lookup with a real collider, and never again for this controller.
    if (!std::exchange(m_hasCheckedCoefficients, true)) ReportHighCoefficients();
    // Compares the main collider only, whereas `Find` also searches the zone's list. A hit on a
    // listed collider can therefore cost the zone health and still have a coefficient of 1.
    const auto zone = std::ranges::find_if(m_critZones, [&](const CritZone& each) { return each.collider.Get() == collider; });
    return zone == m_critZones.end() ? 1 : zone->koefficient;
}

void CritZoneController::CheckOnBuffs(IBuffController& unit, IBuffDispatcher& dispatcher, const Collider* collider,
                                      int performer) {
    if (CritZone* zone = Find(collider)) zone->CheckOnBuffs(unit, dispatcher, performer);
}

void CritZoneController::ChangeHealth(int delta, const Collider* collider) {
    if (CritZone* zone = Find(collider)) zone->ChangeHealth(delta);
}

void CritZoneController::ChangeHealth(int delta, CritZoneType type) {
    const auto zone = std::ranges::find(m_critZones, type, &CritZone::type);
    if (zone == m_critZones.end()) return Log::Error("CritZone {} not found! ", type);
    zone->ChangeHealth(delta);
}

void CritZoneController::RepairAll() {
    for (CritZone& zone : m_critZones) zone.Repair();
}

CritZone* CritZoneController::Find(const Collider* collider) {
    // An empty handle would otherwise match a null `collider`.
    const auto isIt = [&](const Handle<Collider>& known) { return collider && known.Get() == collider; };
    for (CritZone& zone : m_critZones) {
        if (isIt(zone.collider) || std::ranges::any_of(zone.colliders, isIt)) return &zone;
    }
    return nullptr;
}

void CritZoneController::ReportHighCoefficients() const {
    for (const CritZone& zone : m_critZones) {
        // This only reports: the coefficient is still returned as it is.
        if (zone.koefficient > 1) Log::Error("ALARM!!! Koefficient > 1, {}", Owner().Name());
    }
}

}  // namespace Orv
