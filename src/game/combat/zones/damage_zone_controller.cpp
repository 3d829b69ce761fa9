/*
 * Turns the zones' collider lists into one lookup from collider to zone, which answers what a hit
 * is worth and which part it struck. `Init` builds it and can be called again to rebuild it.
 */
#include "game/combat/zones/damage_zone_controller.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"

namespace Orv {

void DamageZoneController::Describe(Fields& fields) {
    fields.Optional("damageZones", m_damageZones);
}

void DamageZoneController::Init() {
    m_zonesByCollider.clear();
    for (const DamageZone& zone : m_damageZones) {
        // Points into `m_damageZones`, so changing that vector calls for another `Init`. `TryAdd`
        // keeps the earlier zone for a repeated collider.
        for (const auto& collider : zone.colliders) m_zonesByCollider.TryAdd(collider, &zone);
    }
}

float DamageZoneController::GetCoefficient(const Collider* collider) const {
    if (!collider) Log::Error("[DamageZoneController] collider == NULL");
    // A null collider finds no zone and so ends up with 1.
    const DamageZone* zone = Find(collider);
    return zone ? zone->koefficient : 1;
}

CritZoneType DamageZoneController::GetDamageZone(const Collider* collider) const {
    const DamageZone* zone = Find(collider);
    return zone ? zone->type : CritZoneType::None;
}

const DamageZone* DamageZoneController::Find(const Collider* collider) const {
    for (const auto& [known, zone] : m_zonesByCollider) {
        if (collider && known.Get() == collider) return zone;
    }
    return nullptr;
}

}  // namespace Orv
