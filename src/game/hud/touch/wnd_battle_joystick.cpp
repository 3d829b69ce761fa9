/*
 * Turns a push far above the joystick's base into a lasting run, and the next touch that moves the
 * stick back into normal control. In each frame of an active touch the finger's height is
 * measured: crossing the edge animates m_look, and reaching the run height starts the run and
 * drops the touch. SetIsAlwaysRun passes each change on to Tamric::Input and to the pages. The
 * turret's variant puts itself at sibling index 0.
 */
#include "game/hud/touch/wnd_battle_joystick.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/touch_controls.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/input_player.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

// The finger's height above the base's middle, in times the base's height.
constexpr float kEdgeHeight = 0.5f;
constexpr float kAlwaysRunHeight = 1.4f;

// Squared to compare with SqrLength without a root: a push shorter than 0.00001 counts as none.
constexpr float kSmallestPushSquared = 1e-10f;

}  // namespace

void WndBattleJoystick::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("bases", m_bases);
    fields.Required("stick", m_stick);
    fields.Required("cJoy", m_look);
    fields.Required("tJoy", m_joystick);
}

void WndBattleJoystick::Init() {
    m_joystick->SetIsDynamic(m_options->DynamicJoystickMode());
    m_joystick->touchStarted.Subscribe(*this, [this] { m_isTouchActive = true; });
    m_joystick->touchEnded.Subscribe(*this, [this] { m_isTouchActive = false; });
    m_joystick->valueChanged.Subscribe(*this, [this](Vec2 value) { OnValueChanged(value); });
}

void WndBattleJoystick::Teardown() {
    // The run is set in Tamric::Input, outside this window, so it would stay on after the window
    // has gone.
    if (m_isAlwaysRun) Tamric::Input::SetAlwaysRun(false);
    BKController::Teardown();
}

void WndBattleJoystick::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    // Any change of settings reads the mode again, without asking which setting it was.
    if (e == KelEvent::SettingsChanged) m_joystick->SetIsDynamic(m_options->DynamicJoystickMode());
}

void WndBattleJoystick::SetIsAlwaysRun(bool isAlwaysRun) {
    // A call that changes nothing ends here, so the input and the pages hear of each switch once.
    if (std::exchange(m_isAlwaysRun, isAlwaysRun) == isAlwaysRun) return;
    Tamric::Input::SetAlwaysRun(isAlwaysRun);
    KelDebug::Log(KelDebug::Source::Temp, "IsAlwaysRun {0}", isAlwaysRun);
    m_pages->Event(KelEvent::ToggleAlwaysRun, {isAlwaysRun});
}

void WndBattleJoystick::OnFrame() {
    if (!m_isTouchActive) return;
    // On a base 200 high, a finger 90 above the middle gives 0.45, still inside; 100 gives 0.5,
    // the edge, and 280 gives 1.4, where the run starts.
    const float height = m_bases->ScreenToLocal(m_joystick->FingerPosition()).y / m_bases->Height();
    const bool isOnEdge = height >= kEdgeHeight;
    // The exchange stands first so that m_isOnEdge is kept up to date during a run too; only the
    // edge animation is held back then.
    if (std::exchange(m_isOnEdge, isOnEdge) != isOnEdge && !m_isAlwaysRun) {
        m_look->PlayAnimation(isOnEdge ? KelAnimationEvent::Custom1 : KelAnimationEvent::Custom2);
    }
    if (height < kAlwaysRunHeight) return;
    SetIsAlwaysRun(true);
    m_look->PlayAnimation(KelAnimationEvent::Select);
    // Also ends the measuring above until touchStarted comes again.
    m_isTouchActive = false;
}

void WndBattleJoystick::OnValueChanged(Vec2 value) {
    // The finger that engaged the run is no longer active, so it cannot end it by trembling before it lifts.
    if (!m_isAlwaysRun || !m_isTouchActive || SqrLength(value) < kSmallestPushSquared) return;
    SetIsAlwaysRun(false);
    m_look->PlayAnimation(KelAnimationEvent::Custom2);
}

void WndBattleJoystick::OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) {
    if (e == KelAnimationEvent::Select && m_look == &controller.View()) m_look->PlayAnimation(KelAnimationEvent::Custom3);
}

void WndBattleJoystick::SetSizeJoyStick(float bases, float stick, Vec2 position) {
    m_bases->SetSizeDelta(Vec2(bases));
    m_stick->SetSizeDelta({stick + 1, stick});
    SetPositionSimple(position);
}

void WndBattleJoystickTurret::Init() {
    m_pages->SetWindowSiblingIndex(KelWindow::BattleJoystickTurret, 0);
}

void WndBattleJoystickTurret::OnSwitchedOn() {
    BKController::OnSwitchedOn();
    // Repeated at each switching on, so that a change of order since Init does not last.
    Owner().SetSiblingIndex(0);
}

}  // namespace Orv
