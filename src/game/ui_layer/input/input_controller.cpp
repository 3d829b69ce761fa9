#include "game/ui_layer/input/input_controller.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/events/focus.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/window/device_info.h"
#include "engine/window/window.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/input_player.h"
#include "game/contracts/ui_layer/layout_request_event.h"
#include "game/contracts/ui_layer/page.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_window_events.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
namespace {

constexpr ButtonKey kScreenKeys[] = {ButtonKey::Esc,    ButtonKey::Chat,    ButtonKey::BattleChat, ButtonKey::Tab,
                                     ButtonKey::Cursor, ButtonKey::MiniMap, ButtonKey::UIFocus,    ButtonKey::UIAction};

/// The gamepad confirms and goes back with the buttons that jump and crouch, so those keys mean something only in a menu.
bool IsMeantForScreens(ButtonKey key, const IScreenTools& tools) {
    if (key != ButtonKey::UIFocus && key != ButtonKey::UIAction) return true;
    return tools.NeedsCursor() || KelGUI::WindowExists(KelWindow::MessageBox);
}

template <class T>
void Allow(std::set<T>& denied, T control, bool isAllowed) {
    isAllowed ? void(denied.erase(control)) : void(denied.insert(control));
}

}  // namespace

void InputController::Describe(Fields& fields) {
    fields.Optional("debug", m_debug);
    fields.Optional("axisesEnums", m_axisesEnums);
    fields.Optional("forceGamepad", m_forceGamepad);
}

void InputController::Inject(Container& services) {
    services.Fill(m_sceneManager, m_options, m_ui, m_window, m_keys, m_tools);
    m_canvas = &services.Get<World>().Get<CanvasSystem>();  // The canvas is an object of the world that no container binds.
    m_logger = &services.Get<ILogger>("input");
}

void InputController::OnCreated() {
    m_window->SetKeepsScreenAwake(true);
    for (const ButtonKey key : kScreenKeys) {
        Tamric::Input::Listen(m_buttons, key, [this, key](ButtonMode mode) {
            if (IsMeantForScreens(key, *m_tools)) SendButton(key, mode);
        });
    }
}

void InputController::OnFirstFrame() {
    m_cameraVerticalControl = m_options->CameraVerticalControl();
    m_ui->AddSubscriber(*this);
    AddSubscriber(*m_ui);

    Input& input = *m_keys;
    input.deviceChanged.Subscribe(*this, [this](InputDevice device) {
        const bool isGamepad = device == InputDevice::Gamepad || m_forceGamepad;
        m_navigatesByKeys = false;
        SetControlsType(isGamepad ? ControlsType::Gamepad : ControlsType::MouseAndKeyboard);
    });
    input.focusChanged.Subscribe(*this, [this](bool hasFocus) {
        if (hasFocus) Event(Message::Button, ButtonMessage{.key = ButtonKey::Cursor, .mode = ButtonMode::Up}.ToParameters());
    });
    // The mouse takes the screens back before the canvas acts on its click, so that a window that the click opens opens as
    // it does for the mouse, even when the button was let go within the frame that it went down in.
    GetWorld().On(Phase::Requests).Subscribe(*this, [this] { HandFocusToMouse(); });
}

void InputController::OnFrame() {
    HandFocusOver();
    m_focusBefore = m_canvas->Focus().Current();
}

void InputController::HandFocusToMouse() {
    using Engine::Key;
    const Input& input = *m_keys;
    const bool isMouseUsed = input.PointerDelta() != Vec2(0) || input.Scroll() != Vec2(0) || input.WentDown(Key::MouseLeft) ||
                             input.WentDown(Key::MouseRight);
    if (!m_navigatesByKeys || !isMouseUsed) return;
    m_navigatesByKeys = false;
    m_wasMouseUsed = true;
    if (m_controlsType == ControlsType::Gamepad) SetControlsType(ControlsType::MouseAndKeyboard);
}

/// Tab or an arrow in a screen hands the focus to the keys; the mouse takes it back.
void InputController::HandFocusOver() {
    using Engine::Key;
    const Input& input = *m_keys;
    if (std::exchange(m_wasMouseUsed, false) || m_navigatesByKeys) return;
    // A key that has just opened a screen, as Tab opens the players' table, is not yet one that moves through it.
    const bool wasOnScreen = std::exchange(m_wasOnScreen, m_tools->NeedsCursor());
    if (m_controlsType != ControlsType::MouseAndKeyboard || IsMobile() || !wasOnScreen || !m_wasOnScreen) return;
    const bool isNavigating = input.WentDown(Key::Tab) || input.WentDown(Key::Up) || input.WentDown(Key::Down) ||
                              (!input.IsTyping() && (input.WentDown(Key::Left) || input.WentDown(Key::Right)));
    if (!isNavigating) return;
    m_navigatesByKeys = true;
    SetControlsType(ControlsType::Gamepad);
    if (!input.WentDown(Key::Tab)) return;
    // Tab steps on from what the mouse had put the focus on, through the whole screen that the keys now reach, and not only
    // through its fields as the mouse's screen did; with nothing in focus it enters at the first stop, Shift+Tab at the last.
    if (m_focusBefore) {
        m_canvas->Focus().Set(m_focusBefore.Get());
        m_canvas->Focus().Step(input.IsShiftHeld());
    } else if (input.IsShiftHeld()) {
        m_canvas->Focus().Step(true);
    }
}

bool InputController::IsMobile() const {
    // The machine's facts are detected once for the process and belong to no world.
    return DeviceInfo::Current().isMobile;
}

void InputController::SetControlsType(Orv::ControlsType type) {
    if (std::exchange(m_controlsType, type) == type) return;
    m_logger->Log("Controls type changed to {}", type);
    Event(Message::InputTypeChanged, {type});
}

void InputController::LockCursor(bool doLocking) {
    m_logger->Log("Request cursor locking change ({}) to {}", doLocking, doLocking ? "Locked" : "None");
    SetIsCursorEnabled(!doLocking);
}

void InputController::SetIsCursorEnabled(bool isEnabled) {
    m_isCursorEnabled = isEnabled;
    m_window->SetCursorLocked(!isEnabled);
}

void InputController::EnableControls(bool enable) {
    const bool isUnitControl = enable && !m_isConsoleEnabled && !m_isWindowOpened;
    m_logger->Log("EnableControls '{}'", isUnitControl);
    for (const Axis axis : m_axisesEnums) SendAxis(axis, 0);
    Tamric::Input::SwitchCategory(isUnitControl);
    OnInputEnableChanged.Emit(isUnitControl);
}

void InputController::SendButton(ButtonKey key, ButtonMode mode) {
    if (m_denyButtons.contains(key) || (m_isConsoleEnabled && key != ButtonKey::Cursor)) return;
    if (key == ButtonKey::Cursor) EnableControls(mode == ButtonMode::Up);
    Event(Message::Button, ButtonMessage{.key = key, .mode = mode, .sender = InputSender::Manager}.ToParameters());
}

void InputController::SendAxis(Axis axis, float value) {
    if (m_denyAxises.contains(axis)) return;
    Event(Message::Axis, AxisMessage{.axis = axis, .value = value, .sender = InputSender::Manager}.ToParameters());
    m_loggerContainer.SetAxis(InputSender::Archive, axis, value);
}

void InputController::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::Button: return OnButton(parameters);
    case Message::Axis: return OnAxis(parameters);
    case Message::WindowOpened: return OnWindow(parameters, true);
    case Message::WindowClosed: return OnWindow(parameters, false);
    case Message::LayoutRequest:
        if (Unpack<LayoutRequestEvent>(parameters).page == BKPage::Battle && m_sceneManager->InBattle()) EnableControls(true);
        return;
    case Message::SettingsChanged: m_cameraVerticalControl = m_options->CameraVerticalControl(); return;
    case Message::PrepareToEndBattle: return EnableControls(false);
    case Message::EnableButton: {
        const auto enable = EnableButtonMessage::FromParameters(parameters);
        return Allow(m_denyButtons, enable.key, enable.isEnabled);
    }
    case Message::EnableAxis: {
        const auto enable = EnableAxisMessage::FromParameters(parameters);
        return OnEnableAxis(enable.axis, enable.isEnabled);
    }
    case Message::BattleUnitControl: {
        const bool controlsUnit = SwitchMessage::FromParameters(parameters).isOn;
        m_logger->Log("Change EnableControls to '{}' in reaction on BattleUnitControl", controlsUnit);
        return Tamric::Input::SwitchCategory(controlsUnit);
    }
    case Message::ConsoleStatusChanged:
        m_isConsoleEnabled = SwitchMessage::FromParameters(parameters).isOn;
        return EnableControls(!m_isConsoleEnabled);
    default: return;
    }
}

void InputController::OnButton(const Parameters& parameters) {
    const auto button = ButtonMessage::FromParameters(parameters);
    if (button.key == ButtonKey::Cursor && button.mode != ButtonMode::Press) EnableControls(button.mode == ButtonMode::Up);
}

void InputController::OnAxis(const Parameters& parameters) {
    const auto moved = AxisMessage::FromParameters(parameters);
    if (moved.sender == InputSender::Manager) return;
    if (m_debug) m_logger->Warning("{}>>{}:{}", Owner().Name(), Message::Axis, parameters.ToFullString());
    if ((moved.axis == Axis::Mouse_Y && !m_cameraVerticalControl) || m_denyAxises.contains(moved.axis)) return;
    m_loggerContainer.SetAxis(InputSender::UI, moved.axis, moved.value);
}

void InputController::OnWindow(const Parameters& parameters, bool isOpen) {
    // The two messages carry the window alike.
    const auto window = Unpack<WindowOpenedEvent>(parameters).window;
    if (window != KelWindow::Settings && window != KelWindow::EndBattle) return;
    m_isWindowOpened = isOpen;
    // The end of a battle leads to the hangar, so its window gives the soldier's controls back no more as it closes.
    const bool givesControlsBack = !isOpen && window != KelWindow::EndBattle;
    if (m_sceneManager->InBattle()) EnableControls(givesControlsBack);
}

void InputController::OnEnableAxis(Axis axis, bool isEnabled) {
    m_logger->Log("{} axis {}", isEnabled ? "Enable" : "Disable", axis);
    Allow(m_denyAxises, axis, isEnabled);
}

}  // namespace Orv
