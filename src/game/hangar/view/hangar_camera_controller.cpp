/*
 * Turns the hangar's model under the player's finger and flies the camera between views. Each
 * frame a touch sets a speed, the speed eases towards an idle spin, and the result rotates the
 * turntable. Messages about windows, pages and modules decide whether that loop runs at all,
 * through one flag, and start tweens for the camera and the turntable. The loop and the tweens
 * write the same turntable, so the flag goes off before a module's tween starts.
 */
#include "game/hangar/view/hangar_camera_controller.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/combat/modules/weapon_shop_look_point_manager.h"
#include "game/contracts/messages/module_type_selected_message.h"
#include "game/contracts/messages/page_message.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/foundation/events/dispatcher.h"
#include "game/hangar/view/hangar_vehicle.h"
#include "game/hangar/view/i_models_dispatcher.h"
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_window_events.h"

namespace Orv {
namespace {

// Where a finger takes hold of the model, in fractions of the screen.
const Vec2 kTouchAreaMin{0.125f, 0.25f};
// On a screen of 1920 by 1080 the area runs from 240 to 1680 across and from 270 to 945 in height.
const Vec2 kTouchAreaMax{0.875f, 0.875f};
constexpr float kSpeedPerScreen = -15000;  ///< Degrees a second, for a finger that crosses the screen in one frame.
constexpr float kLevellingBelow = 20;      ///< Degrees a second of tilt.
constexpr float kLevellingRate = 2;        ///< A share of the tilt a second.
constexpr float kDampingSeconds = 0.5f;

}  // namespace

void HangarCameraController::Describe(Fields& fields) {
    // The camera is required because it is used without a null check; the parameters below are
    // optional, and ZoomToVehicle tests them.
    fields.Required("cam", m_camera);
    fields.Optional("camParams", m_camParams);
    fields.Optional("defaultRotationSpeedX", m_idleSpeed.x);
    fields.Optional("defaultRotationSpeedY", m_idleSpeed.y);
    fields.Optional("timeToApproach", m_timeToApproach);
    fields.Optional("resetWeaponRotation", m_resetWeaponRotation);
    fields.Optional("autoMaxZoom", m_autoMaxZoom);
    fields.Optional("camMoveToMaxZoomDelay", m_zoomDelay);
    fields.Optional("canMoveOnTouch", m_canMoveOnTouch);
}

void HangarCameraController::Inject(Container& services) {
    services.Fill(m_tweens, m_models);
    m_input = &services.Get<Input>();
    m_ui = services.Get<IUI>();
}

void HangarCameraController::OnCreated() {
    m_initialPosition = m_camera->Owner().Position();
    m_initialAngles = m_camera->Owner().EulerAngles();
    Dispatcher::Subscribe(EventId::AfterHangarInit, *this, &HangarCameraController::ZoomToVehicle);
    m_models->OnModelLoaded().Subscribe(*this, [this] { HoldMotion(); });
}

void HangarCameraController::OnFirstFrame() {
    m_ui->AddSubscriber(*this);
    // The listener stays off while this controller lives, and OnDestroyed turns it on again.
    m_ui->EnableListener(false);
}

void HangarCameraController::OnDestroyed() {
    if (m_ui) m_ui->EnableListener(true);
}

void HangarCameraController::FreezeMotion(bool freeze) {
    HoldMotion();
    m_isFrozen = freeze;
}

// Gives the idle spin the direction of the last swipe, so the model keeps turning that way as it
// slows. With an idle speed of 10, a delta of -150 makes the idle speed -10; a delta of 0 counts
// as positive.
void HangarCameraController::SetRotationSpeedY(float delta) {
    m_speed.y = delta;
    m_idleSpeed.y = std::abs(m_idleSpeed.y) * (delta < 0 ? -1.0f : 1.0f);
}

void HangarCameraController::OnFrame() {
    if (!m_canMoveOnTouch || m_ui->IsCameraLocked()) return;
    const std::vector<Touch>& touches = m_input->Touches();
    if (touches.size() == 1) FollowFinger(touches.front());
    // A frozen model is put back to this pose every frame, and the return keeps any speed a finger
    // has set from reaching it.
    if (m_isFrozen) return m_models->RotatableTransform().SetLocalEulerAngles({0, 180, 0});

    // Closes a share of the gap equal to the frame time: from 150 towards 10 in a frame of 0.02
    // seconds gives 147.2.
    m_speed = Lerp(m_speed, m_idleSpeed, Time::Delta());
    RotateSelectedModel();
    if (touches.size() != 2) return;
    // Two fingers brake both axes to a stop. This runs after the rotation, so it shows from the
    // next frame, and the damping member carries the state of each axis between frames.
    for (const int axis : {0, 1}) m_speed[axis] = SmoothDamp(m_speed[axis], 0, m_damping[axis], kDampingSeconds, Time::Delta());
}

void HangarCameraController::FollowFinger(const Touch& touch) {
    const Vec2 place = touch.position / m_camera->PixelSize();
    // Clamping leaves a point inside the area unchanged, so any difference means the finger is
    // outside. The test is made each frame, so a finger that slides out stops steering.
    if (glm::clamp(place, kTouchAreaMin, kTouchAreaMax) != place) return;
    if (touch.phase == TouchPhase::Stationary) HoldMotion();
    if (touch.phase != TouchPhase::Moved) return;
    // Dividing by the screen size makes the speed independent of resolution: 19.2 pixels across a
    // width of 1920 is 0.01, which gives -150 degrees a second.
    const Vec2 swipe = touch.delta / m_camera->PixelSize() * kSpeedPerScreen;
    // The axes cross over: a vertical swipe tilts the model and a horizontal one spins it.
    m_speed.x = swipe.y;
    SetRotationSpeedY(swipe.x);
}

void HangarCameraController::RotateSelectedModel() const {
    SceneObject& turntable = m_models->RotatableTransform();
    const Vec2 step = m_speed * Time::Delta();
    // The new turns are multiplied on the left, so they act about the world's axes and not the
    // model's already turned ones.
    const Vec3 angles = EulerAngles(AngleAxis(step.x, -kForward) * AngleAxis(step.y, kUp) * turntable.Rotation());
    float tilt = angles.z;
    // Slow tilting lets the model level itself: 30 degrees in a frame of 0.02 seconds becomes
    // 28.8. LerpAngle takes the short way round, so 350 rises to 360 and does not fall through
    // 180.
    if (std::abs(m_speed.x) < kLevellingBelow) tilt = LerpAngle(tilt, 0, kLevellingRate * Time::Delta());
    turntable.SetEulerAngles({0, angles.y, m_models->CurrentType() == ModelType::Unit ? 0 : tilt});
}

void HangarCameraController::Reaction(Message message, const Parameters& parameters) {
    if (message == Message::WindowInited && Unpack<WindowInitedMessage>(parameters).window == KelWindow::Hangar) {
        m_canMoveOnTouch = true;
    }
    if (message == Message::ModuleTypeSelected) OnModuleClicked(Unpack<ModuleTypeSelectedMessage>(parameters).weaponModule);
    if (message == Message::Page) {
        const auto turned = Unpack<PageMessage>(parameters);
        OnPage(turned.page, turned.previous);
    }
}

// Donation is not among the touch pages, yet it shares the branch of WeaponModules, so it is
// tested before the general case that lifts the freeze.
void HangarCameraController::OnPage(BKPage page, BKPage left) {
    using enum BKPage;
    m_canMoveOnTouch = page == Hangar || page == Shop || page == Loadout || page == Storage || page == WeaponModules;
    if (page == WeaponModules || page == Donation) {
        OnModulesEnterOrReturn();
    } else if (!m_canMoveOnTouch) {
        FreezeMotion(false);
    }
    if (left == Tree) ZoomToVehicle();
}

void HangarCameraController::OnModuleClicked(WeaponModuleType type) {
    // Comes before the early returns, so touch and idle spin stop even when the module has no look
    // point. They stay off until OnPage or the hangar window's WindowInited turns them on.
    m_canMoveOnTouch = false;
    const SceneObject* weapon = m_models->CurrentShopEquipmentTransform();
    const auto* points = weapon ? weapon->GetComponentInChildren<WeaponShopLookPointManager>() : nullptr;
    const auto* look = points ? points->WeaponLookPoints().Find(type) : nullptr;
    if (!look) return;
    FlyTo(look->from->LocalPosition(), look->from->LocalEulerAngles());
    m_tweens->DORotate(m_models->RotatableTransform(), m_resetWeaponRotation + look->to->LocalEulerAngles(), m_timeToApproach);
}

// Both tweens last equally long, so the camera arrives and finishes turning together.
void HangarCameraController::FlyTo(Vec3 position, Vec3 angles) {
    HoldMotion();
    m_tweens->DOMove(m_camera->Owner(), position, m_timeToApproach);
    m_tweens->DORotate(m_camera->Owner(), angles, m_timeToApproach);
}

void HangarCameraController::ZoomToVehicle() {
    if (!m_camParams || !m_autoMaxZoom) return;
    const int zoom = m_tweens->DOLocalMoveZ(m_camera->Owner(), m_camParams->MinDistanceToVehicle(), m_timeToApproach);
    // The delay is attached to the tween just created, through the id that call returned.
    m_tweens->SetDelay(zoom, m_zoomDelay);
}

}  // namespace Orv
