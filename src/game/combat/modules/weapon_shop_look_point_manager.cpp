/*
 * Keeps a pair of look points for each module type and remembers where each `from` started.
 * OnCreated records those positions from the loaded points, while SetUpPoints builds a new set of
 * objects and fills both maps itself.
 */
#include "game/combat/modules/weapon_shop_look_point_manager.h"

#include "engine/core/text.h"
#include "engine/scene/scene_object.h"

namespace Orv {

void WeaponShopLookPointManager::OnCreated() {
    for (const auto& [type, points] : m_points) {
        // A type without a `from` gets no initial position, so a lookup by type can find nothing.
        if (points.from) m_initialPoints.Set(type, points.from->LocalPosition());
    }
}

void WeaponShopLookPointManager::SetUpPoints() {
    m_points.clear();
    m_initialPoints.clear();
    SceneObject& group = Owner().CreateChild("LookPoints");
    for (const WeaponModuleType type : EnumValues<WeaponModuleType>()) {
        if (type == WeaponModuleType::None || type == WeaponModuleType::Perk) continue;
        const std::string name = ToUpper(EnumName(type));
        SceneObject& look = group.CreateChild(name + "_Look");
        SceneObject& from = look.CreateChild(name + "_From");
        SceneObject& to = look.CreateChild(name + "_To");
        m_points.Set(type, {from, to});
        m_initialPoints.Set(type, from.LocalPosition());
    }
}

}  // namespace Orv
