#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace Orv {

/// Marks one of the two objects between which the minimap measures. It does nothing while the game runs.
class MinimapCornerHighlight final : public Component {};

/// Draws the floor plan of a map from its colliders, seen from above, as the `_MapTex` of the minimap's material. The picture is
/// a square about the world's origin, whose side in metres is the material's `_Side`.
class MinimapPlan final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    std::string Drawing(float side) const;

    Handle<SceneObject> m_scenery;
    std::shared_ptr<Material> m_material;
    int m_pixels = 512;
    Vec2 m_field{0};  ///< The size of the ground within the walls, in metres.
    std::vector<Handle<SceneObject>> m_bases;
    float m_baseRadius = 5;  ///< Metres.
};

}  // namespace Orv
