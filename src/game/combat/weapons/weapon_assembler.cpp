/*
 * Remembers where each part sits on the weapon, so that the parts can be hung on another parent
 * and later put back exactly. The poses are recorded on creation, and again whenever
 * `SaveMountItems` is called, which must happen while the parts are in place.
 */
#include "game/combat/weapons/weapon_assembler.h"

#include "game/combat/mounts/mount_item.h"

namespace Orv {

void WeaponAssembler::SaveMountItems() {
    m_mountItems.clear();
    for (const auto& item : Owner().GetComponentsInChildren<MountItem>(Search::IncludeInactive)) {
        const SceneObject& part = item->Owner();
        // The weapon's own `MountItem` is left out, or `AssembleWeapon` would make the weapon its
        // own parent.
        if (&part != &Owner()) m_mountItems.push_back({item, part.LocalPosition(), part.LocalRotation()});
    }
}

void WeaponAssembler::MountAllModulesToTransform(SceneObject* parent) {
    for (const SerializedItem& saved : m_mountItems) {
        // A part may have been destroyed since it was recorded.
        if (!saved.item) continue;
        saved.item->Owner().SetParent(parent);
        saved.item->TryMount();
    }
}

void WeaponAssembler::AssembleWeapon() {
    for (const auto& [item, position, rotation] : m_mountItems) {
        if (!item) continue;
        item->Owner().SetParent(&Owner(), Keep::LocalPose);
        item->Owner().SetLocalPosition(position);
        item->Owner().SetLocalRotation(rotation);
    }
}

void WeaponAssembler::OnDestroyed() {
    // Parts that are spread out hang in the soldier's skeleton, which is pooled and outlives the weapon.
    for (const SerializedItem& saved : m_mountItems) {
        if (saved.item && !saved.item->IsDoomed()) saved.item->Owner().Destroy();
    }
}

}  // namespace Orv
