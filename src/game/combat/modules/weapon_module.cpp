/*
 * Links a module to its weapon and carries out what its kind changes on installation. The base
 * step mounts the module through its MountItem, and the derived kinds run it first because their
 * own work may rely on that mount. A casing then shifts the carriers of certain mount points, and
 * a muzzle announces its shot point to the unit.
 */
#include "game/combat/modules/weapon_module.h"

#include "engine/assets/fields.h"
#include "game/combat/mounts/mount_item.h"
#include "game/combat/mounts/mount_manager.h"
#include "game/combat/weapons/modular_weapon.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"

namespace Orv {

void WeaponModule::Describe(Fields& fields) {
    fields.Required("moduleType", m_type);
}

void WeaponModule::TryInstall() {
    if (auto* weapon = Owner().GetComponentInParent<ModularWeapon>()) weapon->InstallModule(this);
}

void WeaponModule::OnModuleInstalled(UnitContext&) {
    if (auto* item = GetComponent<MountItem>()) item->TryMount();
}

// Uses the manager of the module's own MountItem. A missing item, manager, point or parent gives
// null, so callers must test the result.
SceneObject* WeaponModule::CarrierOfPoint(int mountType) const {
    const auto* item = GetComponent<MountItem>();
    const MountManager* manager = item ? item->CurrentMountManager() : nullptr;
    const Handle<SceneObject> point = manager ? manager->GetPoint(mountType).point : nullptr;
    return point ? point->Parent() : nullptr;
}

void WeaponCasingModule::Describe(Fields& fields) {
    WeaponModule::Describe(fields);
    fields.Required("barrelOffset", m_barrelOffset);
    fields.Optional("offsetMountPoints", m_offsetMountPoints);
}

void WeaponCasingModule::OnModuleInstalled(UnitContext& unitContext) {
    WeaponModule::OnModuleInstalled(unitContext);
    MovePoints(m_barrelOffset);
}

void WeaponCasingModule::MovePoints(const Vec3& offset) const {
    for (const int mountType : m_offsetMountPoints) {
        // The offset replaces the carrier's local position instead of adding to it, so installing
        // twice does not move it further, and removal puts it back by passing zero.
        if (SceneObject* carrier = CarrierOfPoint(mountType)) carrier->SetLocalPosition(offset);
    }
}

void WeaponMuzzleModule::Describe(Fields& fields) {
    WeaponModule::Describe(fields);
    fields.Required("shotPoint", m_shotPoint);
}

void WeaponMuzzleModule::OnModuleInstalled(UnitContext& unitContext) {
    WeaponModule::OnModuleInstalled(unitContext);
    unitContext.MessageBroker().Publish(ShootPointChangedSignal{m_shotPoint});
}

}  // namespace Orv
