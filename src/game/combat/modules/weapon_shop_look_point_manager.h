#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "game/contracts/game_data/kinds.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// Tells the hangar's camera from where to look at each attachment slot of a weapon, and the attachment window where on the
/// model each slot is.
class WeaponShopLookPointManager final : public Component {
public:
    /// The local pose of `from` is the camera's in the world; `to` lies on the model at the slot, and its local rotation turns
    /// the weapon.
    struct ModuleLookPoints {
        Handle<SceneObject> from;
        Handle<SceneObject> to;

        void Describe(Fields& fields) {
            fields.Required("from", from);
            fields.Required("to", to);
        }
    };

    void Describe(Fields& fields) override { fields.Required("modulePoints", m_points); }
    const OrderedMap<WeaponModuleType, ModuleLookPoints>& WeaponLookPoints() const { return m_points; }
    /// The local position of each `from` when the weapon was made, so that a shifted one can be put back.
    const OrderedMap<WeaponModuleType, Vec3>& InitialWeaponLookPoints() const { return m_initialPoints; }

    /// For designers: replaces the points with a group "LookPoints" of a "<SLOT>_Look" with "<SLOT>_From" and "<SLOT>_To" for
    /// each slot but the perk, to be placed by hand.
    void SetUpPoints();

private:
    void OnCreated() override;

    OrderedMap<WeaponModuleType, ModuleLookPoints> m_points;
    OrderedMap<WeaponModuleType, Vec3> m_initialPoints;
};

}  // namespace Orv
