/*
 * Joins a `DummyUnit` to its scene object: creation adds a real hit point system, and the lookups
 * find whatever components the object carries.
 */
#include "support/dummy_unit.h"

#include "game/combat/hits/hit_points_system.h"
#include "game/combat/zones/i_damage_zone_controller.h"
#include "game/contracts/vehicles/i_turret_controller.h"

namespace Testing {

IHPSystem* DummyUnit::HPSystem() const {
    return GetComponent<IHPSystem>();
}

IDamageZoneController* DummyUnit::DamageZoneController() const {
    return GetComponent<IDamageZoneController>();
}

ITurretController* DummyUnit::TurretController() const {
    return GetComponent<ITurretController>();
}

void DummyUnit::OnCreated() {
    // Set before `Initialize` gets these options, since `Body` and `WeaponRoot` dereference
    // `model`.
    options.model = Owner();
    Owner().GetOrAddComponent<HitPointsSystem>().Initialize(broker, options, settings);
    if (auto* zones = DamageZoneController()) zones->Init();
}

}  // namespace Testing
