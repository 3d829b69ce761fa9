#pragma once

#include <optional>

#include "engine/core/broker.h"
#include "engine/scene/layers.h"
#include "game/contracts/soldiers/i_soldier_move_controller.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/foundation/helpers/dump_value.h"
#include "game/soldiers/movement/jump_over_zone.h"

namespace Engine {
class CharacterController;
class Physics;
struct CapsuleSolid;
}  // namespace Engine

namespace Orv {

class MoveState;
class Settings;
class SoldierModelController;
class SoldierStateBehaviours;
struct StateToBehaviours;

/// Turns the movement signals of a soldier into one of seven move states, whose behaviours move and turn the body.
class SoldierMoveController final : public Component, public ISoldierMoveController {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    /// The settings and the broker are the soldier's own, and last as long as this component is used.
    void Init(Engine::CharacterController& character, SoldierModelController& model, Settings& settings, Broker& broker);

    /// The soldier calls these on the client that owns it.
    void OnUpdate(float deltaTime);
    void OnFixedUpdate();
    void OnLateUpdate();
    /// Lowers the eye along the sitting curve, or raises it for a negative time. The state stream does this for a copy.
    void MoveEye(float signedTime);

    Restrictions& RunRestriction() override { return m_runRestriction; }
    Restrictions& SprintRestriction() override { return m_sprintRestriction; }
    bool CanRun() const;
    bool CanSprint() const;

    Vec2 MoveAxis() const override { return m_moveAxis; }
    float RotationAxisX() const override { return m_rotationAxis.x; }
    float RotationAxisY() const override { return m_rotationAxis.y; }
    void SetRotationAxisX(float degrees) override { m_rotationAxis.x = degrees; }
    void SetRotationAxisY(float degrees) override { m_rotationAxis.y = degrees; }
    float CurrentVerticalAngle() const override { return m_verticalAngle; }
    void SetCurrentVerticalAngle(float degrees) { m_verticalAngle = degrees; }

    SoldierMoveState CurrentState() const override { return m_currentState; }
    bool Running() const override;
    bool Sprinting() const override;
    void UpdateMoveState(SoldierMoveState newState) override;

    const std::optional<JumpOverZone>& CurrentJumpOverZone() const { return m_jumpOverZone; }
    void SetCurrentJumpOverZone(std::optional<JumpOverZone> zone) { m_jumpOverZone = std::move(zone); }
    /// Whether the soldier stands at an obstacle and faces it.
    bool CanJumpOver() const;

    Engine::CharacterController& CharacterController() const { return *m_character; }
    SceneObject& CharacterControllerTransform() const;
    SoldierModelController& ModelController() const { return *m_model; }
    Settings& SoldierSettings() const { return *m_settings; }
    DumpValue& VelocityX() { return m_velocityX; }
    DumpValue& VelocityZ() { return m_velocityZ; }
    float VerticalVelocity() const { return m_verticalVelocity; }
    void SetVerticalVelocity(float velocity) { m_verticalVelocity = velocity; }
    float Gravity() const;
    /// Whether nothing of the terrain layer takes up any of `space`; triggers do not count.
    bool IsClear(const Engine::CapsuleSolid& space) const;
    float JumpForce() const { return m_jumpForce; }
    float SlipCooldown() const { return m_slipCooldown; }
    LayerMask TerrainLayer() const { return m_terrainLayer; }

private:
    void Subscribe(Broker& broker);
    void OnMoveAxis(Vec2 axis);
    void OnSprintButton(ButtonMode mode);
    bool IsForwardDominant() const;
    bool TryChangeMoveState(SoldierMoveState state);
    MoveState& ActiveState() const;

    LayerMask m_terrainLayer;                  ///< What can be in the way of standing up.
    float m_slipCooldown = 1;                  ///< Seconds.
    float m_jumpForce = 8;                     ///< Metres a second.
    float m_jumpOverAngleCoefficient = 0.95f;  ///< The cosine of the angle to a ledge within which the soldier jumps over it.
    float m_gravityCoefficient = 3;            ///< A factor on gravity.
    Handle<SoldierStateBehaviours> m_stateTable;

    Handle<Engine::CharacterController> m_character;
    Handle<SoldierModelController> m_model;
    Settings* m_settings = nullptr;
    Engine::Physics* m_physics = nullptr;
    Subscriptions m_subscriptions;
    Restrictions m_runRestriction;
    Restrictions m_sprintRestriction;

    const StateToBehaviours* m_active = nullptr;
    SoldierMoveState m_currentState = SoldierMoveState::Walk;
    std::optional<JumpOverZone> m_jumpOverZone;
    Vec2 m_moveAxis{0};
    Vec2 m_rotationAxis{0};     ///< The look's turn this frame, yaw then pitch, in the units of the look axes.
    float m_verticalAngle = 0;  ///< Degrees, up positive.
    DumpValue m_velocityX;
    DumpValue m_velocityZ;
    float m_verticalVelocity = 0;   ///< Metres a second, up positive.
    float m_smoothSittingTime = 0;  ///< Seconds along the model's sitting curve.
};

}  // namespace Orv
