#pragma once

#include "engine/scene/layers.h"
#include "game/combat/aiming/i_sight.h"
#include "game/foundation/bus/mono_sender_base.h"

namespace Engine {
class Physics;
}  // namespace Engine

namespace Orv {

class ICollidersContainer;
class IMainCamera;
class IUnitBehaviour;

/// The crosshair of the unit on its object: red over an enemy, and wider while the unit moves, jumps or fires.
class Aimer final : public MonoSenderBase, public virtual ISight {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    Vec3 Position() const override { return m_hitPoint; }
    float Percent() const override { return 1; }
    Color ColorSight() const override { return m_color; }
    float SizeCrosshair() const override { return m_size; }
    bool IsVisible() const override { return m_isVisible; }
    void SetIsVisible(bool isVisible) override { m_isVisible = isVisible; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void Aim(const SceneObject& from);
    float WantedSize() const;

    Handle<SceneObject> m_shootPoint;
    float m_maxAimDistance = 1500;  ///< Metres.
    LayerMask m_mask;               ///< Empty takes the camera's.
    float m_sizeState = 50;         ///< Pixels across while standing or walking.
    float m_sizeMove = 150;         ///< Pixels across while running.
    float m_sizeJumping = 250;      ///< Pixels across while jumping.
    float m_speedSize = 5;          ///< The share of the gap that the size closes in a second.

    Vec3 m_hitPoint{0};  ///< Metres.
    Color m_color = Color::White();
    float m_size = 0;  ///< Pixels across now.
    bool m_isVisible = true;
    Handle<IUnitBehaviour> m_unit;
    IMainCamera* m_mainCamera = nullptr;
    ICollidersContainer* m_collidersContainer = nullptr;
    Physics* m_physics = nullptr;
};

}  // namespace Orv
