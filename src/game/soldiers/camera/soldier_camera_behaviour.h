#pragma once

#include "engine/camera_rig/virtual_camera.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/soldiers/camera/soldier_camera_states.h"

namespace Engine {
class World;
}  // namespace Engine

namespace Orv {

class EventInfo;
class IBattleController;
class IGameController;
class IWinnerPedestal;
class PlayerInputController;

/// The battle's camera. It looks through the local soldier's eyes, shakes with shots and hits, shows the killer after a death
/// and then asks for the next unit.
class SoldierCameraBehaviour final : public MonoSenderBase, public IMainCamera, public virtual ISubscriber {
public:
    using State = SoldierCameraState::State;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    Handle<IUnitBehaviour> CurrentTarget() const override { return m_currentTarget; }
    SceneObject& CameraHolderTransform() const override { return Owner(); }
    Engine::Camera& Camera() const override { return *m_camera; }
    SceneObject& CameraTransform() const override;
    OrbitCamera& FreeLookCamera() const override { return *m_freeLookCamera; }
    LayerMask Mask() const override { return m_mask; }
    bool Zoom() const override { return false; }
    void Quake() override {}

    State CurrentState() const { return m_state->CurrentState(); }
    VirtualCamera& FirstLookCamera() const { return *m_firstLookCamera; }
    VirtualCamera& FirstLookZoomCamera() const { return *m_firstLookZoomCamera; }
    float AimingBattleFOV() const { return m_aimingBattleFOV; }
    PlayerInputController& InputController() const { return *m_inputController; }
    /// Where the winners stand at the end of the battle; null when the map has none.
    IWinnerPedestal* WinnerPedestal() const;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void ChangeCameraState(State state);
    void SetTarget(IUnitBehaviour* target);
    void Subscribe(IUnitBehaviour& unit);
    void Unsubscribe(IUnitBehaviour& unit);
    void FollowOwnUnit(IUnitBehaviour& unit);
    void OnHit();
    void OnUnitKilled(const EventInfo& info);
    void ShowKiller();
    void RequestUnitSelection();
    void StopTimers();

    Handle<Engine::Camera> m_camera;
    Handle<CameraRig> m_rig;
    Handle<OrbitCamera> m_freeLookCamera;
    Handle<VirtualCamera> m_firstLookCamera;
    Handle<VirtualCamera> m_firstLookZoomCamera;
    float m_aimingBattleFOV = 25;  ///< Degrees of vertical field of view while aiming.
    LayerMask m_mask;
    float m_killerShowTime = 5;  ///< Seconds.
    State m_afterDeathCameraState = State::ThirdLook;
    float m_defaultForceImpulse = 1;  ///< A factor on the camera's shake at a shot.
    float m_forceImpulseOnZoom = 1;   ///< A factor on the camera's shake at a shot while zoomed.

    std::vector<ISender*> m_senders;
    IGameController* m_gameController = nullptr;
    IBattleController* m_battleController = nullptr;
    PlayerInputController* m_inputController = nullptr;
    World* m_world = nullptr;

    SoldierFirstLookCameraState m_firstLook{*this};
    SoldierThirdLookCameraState m_thirdLook{*this};
    SoldierWinnersCamera m_winnersLook{*this};
    NoneCameraState m_noLook{*this};
    SoldierCameraState* m_state = &m_noLook;

    CameraView m_startView;  ///< In the holder's space.
    Handle<IUnitBehaviour> m_currentTarget;
    Handle<IUnitBehaviour> m_subscribedUnit;  ///< Stays the dead unit while its killer is the target.
    Subscriptions m_signals;
    RoutineHandle m_deathShowTimer;
    RoutineHandle m_killerShowTimer;
    bool m_isAiming = false;
    int m_hitsCount = 0;
};

}  // namespace Orv
