#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "game/combat/aiming/i_aiming_behaviour.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Orv {

class BattleDataContainer;
class IBattleController;
class IInput;
class IMainCamera;
class IOptions;
enum class GameSettingsParameter : int;

/// The aiming of a unit that has none: it aims at nothing.
class DummyAimingBehaviour : public Component, public SubscriberBase, public virtual IAimingBehaviour {
public:
    std::string Description() const override { return Owner().Name(); }

    const AimPointInfo& AimPoint() const override { return m_aimPointInfo; }
    void SetAimPoint(const AimPointInfo& info) { m_aimPointInfo = info; }
    Ray AimingRay() const override { return {}; }

    void Init(IUnitBehaviour&) override {}
    void Aiming() override {}
    void ResetGunsight() override {}

private:
    AimPointInfo m_aimPointInfo;
};

/// The aiming of a player's vehicle. It follows the camera's hit and the aiming options, keeps the lock of the automatic aim on
/// touch screens, and finds the enemies that could be aimed at.
class AimingBehaviour final : public DummyAimingBehaviour {
public:
    /// `MovePoint` is a lock whose point the player is dragging.
    NESTED_ENUM(LockingStates, Idle, Locked, MovePoint);

    static constexpr float MaxAimDistance = 1500;  ///< Metres.

    /// The box on the screen, with its origin at the top left.
    static Rect GetScreenRect(const Bounds& bounds, const Camera& camera);

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    void Init(IUnitBehaviour& unit) override;
    void Aiming() override;
    void ResetGunsight() override;
    void SetGunsightOnScreen(bool isOnScreen) { m_gunsightOnScreen = isOnScreen; }

    const RaycastHit& HitFromCamera() const { return m_hitFromCamera; }
    LockingStates LockingState() const { return m_lockingState; }
    /// A unit that is let go is not offered again for a while.
    void SetLockingState(LockingStates state);

    /// The enemies ahead that lie towards the middle of the screen, the best first.
    std::vector<Handle<IUnitBehaviour>> CollectVehiclesForAiming() const;
    /// Whether the gun points at the target, and some part of that is in plain sight.
    bool CheckTarget(const IUnitBehaviour* target) const;

private:
    /// A unit that was let go.
    struct CoolDown {
        Handle<IUnitBehaviour> unit;
        float secondsLeft;  ///< Seconds before the unit may be locked on again.
    };

    void OnFrame() override;
    void ApplyOption(GameSettingsParameter option);
    bool LocksOn() const;
    bool IsCandidate(const Handle<IUnitBehaviour>& unit) const;
    float ScreenOffset(const IUnitBehaviour& unit) const;

    float m_aimCapture = 0.05f;  ///< The largest `ScreenOffset` at which the aim locks on.

    Handle<IUnitBehaviour> m_unit;
    Handle<SceneObject> m_shotPoint;
    RaycastHit m_hitFromCamera;
    LockingStates m_lockingState = LockingStates::Idle;
    std::vector<CoolDown> m_coolDowns;
    bool m_gunsightOnScreen = false;
    bool m_cameraVerticalControl = false;
    bool m_isAutoAim = false;

    IBattleController* m_battleController = nullptr;
    IInput* m_input = nullptr;
    IOptions* m_options = nullptr;
    IMainCamera* m_mainCamera = nullptr;
    BattleDataContainer* m_battleDataContainer = nullptr;
    Physics* m_physics = nullptr;
};

}  // namespace Orv
