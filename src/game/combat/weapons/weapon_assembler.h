#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

class MountItem;

/// Keeps a weapon's parts together while it is put away, and spreads them over the first-person model while it is drawn.
class WeaponAssembler final : public Component {
public:
    /// Records every `MountItem` below the weapon, with its pose.
    void SaveMountItems();
    void MountAllModulesToTransform(SceneObject* parent);
    void MountToParent() { MountAllModulesToTransform(Owner().Parent()); }
    void AssembleWeapon();

private:
    /// A part and its local pose on the weapon.
    struct SerializedItem {
        Handle<MountItem> item;
        Vec3 position;  ///< Metres.
        Quat rotation;
    };

    void OnCreated() override { SaveMountItems(); }
    void OnDestroyed() override;

    std::vector<SerializedItem> m_mountItems;
};

}  // namespace Orv
