#pragma once

#include "engine/scene/component.h"
#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/sender.h"

namespace Engine {
class Camera;
struct Touch;
}  // namespace Engine

namespace Engine {
class Input;
}

namespace Orv {

class HangarVehicleCamParams;
class IModelsDispatcher;
class ITweenAnimation;
class IUI;
enum class BKPage : int;

/// Lets the player spin the hangar's model by dragging, and flies the camera to a weapon's attachments and back.
class HangarCameraController final : public Component, public virtual ISubscriber {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    Engine::Camera& Camera() const { return *m_camera; }
    bool CanMoveOnTouch() const { return m_canMoveOnTouch; }
    void SetCanMoveOnTouch(bool canMove) { m_canMoveOnTouch = canMove; }

    /// A frozen model faces the camera.
    void FreezeMotion(bool freeze);
    void HoldMotion() { m_speed = Vec2(0); }
    void SetRotationSpeedX(float delta) { m_speed.x = -delta; }
    /// The idle spin goes on the same way round.
    void SetRotationSpeedY(float delta);

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void FollowFinger(const Touch& touch);
    void RotateSelectedModel() const;
    void OnPage(BKPage page, BKPage left);
    void OnModuleClicked(WeaponModuleType type);
    void OnModulesEnterOrReturn() { FlyTo(m_initialPosition, m_initialAngles); }
    void FlyTo(Vec3 position, Vec3 angles);
    void ZoomToVehicle();

    Handle<IUI> m_ui;
    const Engine::Input* m_input = nullptr;
    ITweenAnimation* m_tweens = nullptr;
    IModelsDispatcher* m_models = nullptr;

    Handle<Engine::Camera> m_camera;
    Handle<HangarVehicleCamParams> m_camParams;  ///< Optional.
    Vec2 m_idleSpeed{0, 10};                     ///< Degrees a second of tilt and of turn.
    float m_timeToApproach = 0.5f;               ///< Seconds.
    Vec3 m_resetWeaponRotation{0, 180, 0};       ///< Degrees; the pose that a weapon's look points are measured from.
    bool m_autoMaxZoom = true;
    float m_zoomDelay = 0.2f;  ///< Seconds.

    bool m_canMoveOnTouch = true;
    bool m_isFrozen = false;
    Vec2 m_speed{0};            ///< Degrees a second, about the two axes of the orbit.
    Vec2 m_damping{0};          ///< Degrees a second per second: how fast the smoothing changes the speed about each axis.
    Vec3 m_initialPosition{0};  ///< Metres, in the world.
    Vec3 m_initialAngles{0};    ///< Degrees.
};

}  // namespace Orv
