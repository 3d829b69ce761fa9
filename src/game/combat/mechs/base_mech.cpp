/*
 * Links a mech to the device above it in the scene and times its appearance. The device is looked
 * up on demand and cached, and settings, placement and friendship are read through it; renting
 * resets the timer and fetches the device again.
 */
#include "game/combat/mechs/base_mech.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "game/combat/placeables/placeable_consumable.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {

void BaseMech::Describe(Fields& fields) {
    fields.Optional("appearingTime", m_appearingTime);
}

PlaceableConsumable* BaseMech::Consumable() const {
    if (!m_consumable) m_consumable = Owner().GetComponentInParent<PlaceableConsumable>();
    return m_consumable.Get();
}

const Settings* BaseMech::Settings() const {
    const PlaceableConsumable* device = Consumable();
    return device ? &device->Settings() : nullptr;
}

const ParamsPlacement* BaseMech::Placement() const {
    const PlaceableConsumable* device = Consumable();
    return device ? &device->ParamsPlacement() : nullptr;
}

bool BaseMech::IsFriend(const IUnitBehaviour& unit) const {
    const PlaceableConsumable* device = Consumable();
    const IUnitBehaviour* owner = device ? device->SourceUnit() : nullptr;
    // Without a device or a source unit, nobody counts as a friend.
    return owner && unit.Team() == owner->Team();
}

bool BaseMech::IsAppeared() {
    m_isAppeared = m_appearingTimeCounter >= m_appearingTime;
    return m_isAppeared;
}

void BaseMech::OnSwitchedOn() {
    m_isAppeared = false;
    m_appearingTimeCounter = 0;
    m_consumable = nullptr;
}

void BaseMech::OnRented() {
    // This comes before ApplyParameters, whose overrides read their settings through the device.
    m_consumable = Owner().GetComponentInParent<PlaceableConsumable>();
    m_isAppeared = false;
    m_appearingTimeCounter = 0;
    ApplyParameters();
}

void BaseMech::OnFrame() {
    if (IsAppeared()) return;
    m_appearingTimeCounter += Time::Delta();
    // While appearing, the mech is turned so that its up axis points straight up.
    Owner().SetRotation(FromToRotation(Owner().Up(), kUp) * Owner().Rotation());
}

}  // namespace Orv
