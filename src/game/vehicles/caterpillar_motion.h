#pragma once

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Orv {

class VehicleController;

/// Scrolls the texture of a vehicle's two tracks with its motion, the outer one faster in a turn.
class CaterpillarMotion final : public Component {
public:
    static constexpr std::string_view kOffsetProperty = "_MainTexOffset";

    void Describe(Fields& fields) override;
    void InitComponents();
    void TracksControl();
    void CacheMaterials();
    Vec2 LeftTexOffset() const { return m_leftTexOffset; }
    Vec2 RightTexOffset() const { return m_rightTexOffset; }

private:
    void OnFirstFrame() override { InitComponents(); }
    void OnFrame() override { TracksControl(); }

    float m_moveGain = -0.015f;      ///< Texture lengths for each metre a second, each second.
    float m_rotationFactor = 0.18f;  ///< Texture lengths for each radian a second, each second.
    Handle<SceneObject> m_caterpillarLeft;
    Handle<SceneObject> m_caterpillarRight;
    Material* m_caterpillarLeftMaterial = nullptr;
    Material* m_caterpillarRightMaterial = nullptr;
    Handle<MeshRenderer> m_caterpillarLeftRenderer;
    Handle<MeshRenderer> m_caterpillarRightRenderer;
    Handle<VehicleController> m_unit;
    bool m_perpendicular = false;
    float m_offsetLeft = 0;    ///< In UV space; texture lengths that the left track has scrolled.
    float m_offsetRight = 0;   ///< In UV space; texture lengths that the right track has scrolled.
    Vec2 m_leftTexOffset{0};   ///< In UV space.
    Vec2 m_rightTexOffset{0};  ///< In UV space.
};

}  // namespace Orv
