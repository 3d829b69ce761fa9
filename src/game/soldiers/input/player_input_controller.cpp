/*
 * Reads keys and axes and publishes them as signals on the current soldier's broker. Initialize
 * chooses that broker, and from then on button callbacks go through OnButtonProcess while OnFrame
 * handles movement, look and automatic sprint. Stored control settings are read once on the first
 * frame and then kept current by Reaction. The turn is also emitted on RotationAxisChanged, which
 * needs no broker, so a camera can go on turning without a soldier.
 */
#include "game/soldiers/input/player_input_controller.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "engine/window/window.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/input_player.h"
#include "game/contracts/ui_layer/setting_change.h"

namespace Orv {
namespace {

/// The movement keys are bound at just this value, so that only a stick sprints by itself.
constexpr float kAutomaticSprintAxis = 0.9f;

using Publisher = void (*)(Broker&, ButtonMode);

template <class Button>
void Plain(Broker& broker, ButtonMode mode) {
    broker.Publish(Button{mode});
}

// The slot is a template argument, so each slot gets its own plain function, which fits the
// table's pointer type; a capturing lambda would not.
template <class Button, int Slot>
void ForSlot(Broker& broker, ButtonMode mode) {
    broker.Publish(Button{Slot, mode});
}

// OnButtonProcess searches this table first. Two keys may share a publisher, as both fire keys do,
// but a key listed twice would only ever reach its first entry.
constexpr std::pair<ButtonKey, Publisher> kButtons[] = {
    {ButtonKey::Fire1, Plain<FireButton>},
    {ButtonKey::FireOnMouse, Plain<FireButton>},
    {ButtonKey::Jump, Plain<JumpButton>},
    {ButtonKey::Sit, Plain<SitButton>},
    {ButtonKey::Zoom, Plain<ZoomButton>},
    {ButtonKey::Reload, Plain<ReloadButton>},
    {ButtonKey::Sprint, Plain<SprintButton>},
    {ButtonKey::Punch, Plain<PunchButton>},
    {ButtonKey::WeaponIdleAction, Plain<WeaponIdleButton>},
    {ButtonKey::SwitchAmmo, Plain<SwitchAmmoButton>},
    {ButtonKey::MainWeapon, ForSlot<SwitchWeapon, 0>},
    {ButtonKey::SecondaryWeapon, ForSlot<SwitchWeapon, 1>},
    {ButtonKey::MeleeWeapon, ForSlot<SwitchWeapon, 2>},
    {ButtonKey::Slot_1, ForSlot<ConsumableButton, 8>},
    {ButtonKey::Slot_2, ForSlot<ConsumableButton, 9>},
    {ButtonKey::Slot_3, ForSlot<ConsumableButton, 22>},
    {ButtonKey::Slot_4, ForSlot<ConsumableButton, 23>},
    {ButtonKey::Slot_5, ForSlot<ConsumableButton, 24>},
};

/// The throwable keys take the throwable in the first slot of their kind.
constexpr std::pair<ButtonKey, EntityType> kThrowableKeys[] = {
    {ButtonKey::Grenade, EntityType::Offense},
    {ButtonKey::GrenadeTactics, EntityType::Tactics},
};

Vec2 ReadAxes(Axis x, Axis y) {
    return {Tamric::Input::GetAxis(EnumName(x)), Tamric::Input::GetAxis(EnumName(y))};
}

}  // namespace

std::optional<int> ThrowableSlotOfKey(ButtonKey key, const IMainData& catalogue) {
    const auto* throwable = std::ranges::find(kThrowableKeys, key, &std::pair<ButtonKey, EntityType>::first);
    if (throwable == std::end(kThrowableKeys)) return std::nullopt;
    // The catalogue answers with a negative number when it has no slot of this type, which becomes
    // an empty result here.
    const int slot = catalogue.GetSlotByType(throwable->second, 0);
    return slot < 0 ? std::nullopt : std::optional(slot);
}

void PlayerInputController::Describe(Fields& fields) {
    fields.Optional("isInputEnabled", m_isInputEnabled);
    fields.Optional("dontBlockInput", m_dontBlockInput);
    fields.Optional("sensCoefficient", m_sensCoefficient);
    fields.Optional("sensZoomCoefficient", m_sensZoomCoefficient);
    fields.Optional("smoothCameraCoefficient", m_smoothCameraCoefficient);
    fields.Optional("accelerationCurve", m_accelerationCurve);
    // The list starts out empty, and a key that is missing from it is neither listened to nor
    // released by ResetInput.
    fields.Optional("buttonKeys", m_buttonKeys);
    fields.Optional("targetResolution", m_targetResolution);
}

void PlayerInputController::Inject(Container& services) {
    services.Fill(m_options, m_globalInput, m_window);
    // The catalogue may be absent; the throwable keys then do nothing, and the other buttons work
    // as usual.
    m_mainData = services.TryGet<IMainData>();
}

void PlayerInputController::OnFirstFrame() {
    m_options->AddSubscriber(*this);
    // A wider window gets a smaller factor on each axis: 1920 / 3840 = 0.5 horizontally. It is
    // worked out once, so a later change of window size does not alter it.
    m_sensScaleByResolution = m_targetResolution / m_window->Size();
    m_mouseSens = {m_options->MouseSensX(), m_options->MouseSensY()};
    m_mouseSensOnZoom = m_options->MouseSensOnZoom();
    m_smoothRotate = m_options->SmoothRotate();
    m_acceleration = m_options->Acceleration();
}

void PlayerInputController::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::SettingsChanged) return;
    const auto announcement = SettingAnnouncement::FromParameters(parameters);
    switch (announcement.setting) {
    case GameSettingsParameter::MouseSensitivityX: m_mouseSens.x = announcement.value.Get<float>(); break;
    case GameSettingsParameter::MouseSensitivityY: m_mouseSens.y = announcement.value.Get<float>(); break;
    case GameSettingsParameter::MouseSensitivityOnZoom: m_mouseSensOnZoom = announcement.value.Get<float>(); break;
    case GameSettingsParameter::SmoothingCamera: m_smoothRotate = announcement.value.Get<float>(); break;
    case GameSettingsParameter::Acceleration: m_acceleration = announcement.value.Get<bool>(); break;
    default: break;
    }
}

void PlayerInputController::Initialize(Broker& broker) {
    m_messageBroker = broker;
    // The flag belongs to the previous soldier. Left set, it would apply the zoom sensitivity to a
    // new one that has not aimed yet.
    m_isAiming = false;
    m_aimingSubscription = broker.Subscribe<AimingChangedSignal>([this](auto& signal) { m_isAiming = signal.IsAiming; });
    if (std::exchange(m_isInitialized, true)) return;
    m_globalInput->OnInputEnableChanged.Subscribe(*this, [this](bool isEnabled) { SetInputEnabled(isEnabled); });
    ListenToButtons();
}

void PlayerInputController::ListenToButtons() {
    for (const ButtonKey key : m_buttonKeys) {
        Tamric::Input::Listen(m_buttons, key, [this, key](ButtonMode mode) { OnButtonProcess(key, mode); });
    }
}

void PlayerInputController::Dispose() {
    m_aimingSubscription.End();
    m_buttons.Clear();
}

void PlayerInputController::SetInputEnabled(bool isEnabled) {
    // The release has to come before the flag changes, because OnButtonProcess drops whatever
    // arrives while input is off, and held buttons would stay down for the soldier. Switching off
    // twice resets only once.
    if (m_isInputEnabled && !isEnabled) ResetInput();
    m_isInputEnabled = isEnabled;
}

void PlayerInputController::ResetInput() {
    // Each listed key gets an Up whether or not it was held, so receivers must accept an Up
    // without a Down before it.
    for (const ButtonKey key : m_buttonKeys) OnButtonProcess(key, ButtonMode::Up);
    PublishAxes(Vec2(0), Vec2(0));
    Publish(Orv::ResetInput{});
}

void PlayerInputController::OnButtonProcess(ButtonKey key, ButtonMode mode) {
    if (!IsProcessing() || !m_messageBroker) return;
    const auto* button = std::ranges::find(kButtons, key, &std::pair<ButtonKey, Publisher>::first);
    if (button != std::end(kButtons)) return button->second(*m_messageBroker, mode);
    // Keys outside the table can still be throwable keys, whose slot depends on the catalogue; a
    // key that is neither is ignored.
    if (const auto slot = m_mainData ? ThrowableSlotOfKey(key, *m_mainData) : std::nullopt)
        m_messageBroker->Publish(ConsumableButton{*slot, mode});
}

void PlayerInputController::OnFrame() {
    if (!IsProcessing()) return;
    const Vec2 move = ReadAxes(Axis::Horizontal, Axis::Vertical);
    const Vec2 look = ReadAxes(Axis::Mouse_X, Axis::Mouse_Y);
    HoldAutomaticSprint(move.y);

    const float zoom = m_isAiming ? m_mouseSensOnZoom * m_sensZoomCoefficient : 1;
    // Worked per axis: a look of 4 with sensitivity 0.5, resolution scale 0.5 and the other
    // factors at 1 gives a turn of 4 * 0.5 * 0.5 = 1.
    const Vec2 turn =
        Vec2(Accelerated(look.x), Accelerated(look.y)) * m_mouseSens * m_sensScaleByResolution * m_sensCoefficient * zoom;
    // The stored 0 to 1 setting becomes seconds: 0.5 * 0.025 = 0.0125.
    const float smoothTime = m_smoothRotate * m_smoothCameraCoefficient;
    PublishAxes(move, {m_horizontalAngle.Update(turn.x, smoothTime), m_verticalAngle.Update(turn.y, smoothTime)});
}

// Makes button events out of an axis by comparing it with the last frame. Forward values of 0.95,
// 1 and 0.5 give Down, Press and Up; after that nothing is sent until the next push. The
// comparison is strict, so a key bound at exactly 0.9 does not start a sprint.
void PlayerInputController::HoldAutomaticSprint(float forward) {
    const bool isPushed = forward > kAutomaticSprintAxis;
    const bool wasPushed = std::exchange(m_sprintingPressed, isPushed);
    if (isPushed) Publish(SprintButton{wasPushed ? ButtonMode::Press : ButtonMode::Down});
    if (wasPushed && !isPushed) Publish(SprintButton{ButtonMode::Up});
}

float PlayerInputController::Accelerated(float look) const {
    // The factor depends on the look itself, so the curve can treat fast and slow movements
    // differently. The default curve is a constant 1 and leaves the look as it was.
    return m_acceleration ? look * m_accelerationCurve.Evaluate(look) : look;
}

void PlayerInputController::PublishAxes(Vec2 move, Vec2 look) {
    Publish(MoveAxisChanged{move});
    Publish(RotationAxisChangedSignal{look});
    // Emitted outside Publish, which drops signals when there is no broker; the third look's orbit
    // camera turns by this one.
    RotationAxisChanged.Emit(look);
}

}  // namespace Orv
