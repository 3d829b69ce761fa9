#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/component.h"
#include "game/contracts/game_data/kinds.h"

namespace Orv {

/// Tells the hangar's camera from where to look at each attachment slot of a weapon.
class WeaponShopLookPointManager final : public Component {
public:
    /// The local pose of `from` is the camera's in the world; the local rotation of `to` turns the weapon.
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

private:
    OrderedMap<WeaponModuleType, ModuleLookPoints> m_points;
};

}  // namespace Orv
