#pragma once

#include <set>

#include "game/foundation/bus/mono_sender_base.h"
#include "game/ui_layer/input/input_loggers_container.h"

namespace Engine {
class CanvasSystem;
class Input;
class Selectable;
class Window;
}  // namespace Engine

namespace Orv {

class ILogger;
class IOptions;
class IScreenTools;
class ISceneManager;
class IUI;

/// The input service. The unit is controlled only while neither the console nor a menu over the battle is open.
class InputController final : public MonoSenderBase, public IInput {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    bool IsMobile() const override;
    Orv::ControlsType ControlsType() const override { return m_controlsType; }
    void SetControlsType(Orv::ControlsType type);
    bool ForceGamepad() const override { return m_forceGamepad; }
    bool NavigatesByKeys() const override { return m_navigatesByKeys; }
    void LockCursor(bool doLocking) override;
    bool IsCursorEnabled() const { return m_isCursorEnabled; }
    void SetIsCursorEnabled(bool isEnabled);

    /// Asks to give the devices to the unit, or to the screens.
    void EnableControls(bool enable);
    void SendButton(ButtonKey key, ButtonMode mode);
    void SendAxis(Axis axis, float value);

    InputLoggersContainer& LoggerContainer() { return m_loggerContainer; }
    const std::set<ButtonKey>& DenyButtons() const { return m_denyButtons; }
    const std::set<Axis>& DenyAxises() const { return m_denyAxises; }

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void HandFocusOver();
    void HandFocusToMouse();

    void OnButton(const Parameters& parameters);
    void OnAxis(const Parameters& parameters);
    void OnWindow(const Parameters& parameters, bool isOpen);
    void OnEnableAxis(Axis axis, bool isEnabled);

    bool m_debug = false;
    std::vector<Axis> m_axisesEnums;  ///< Sent as 0 whenever control changes hands.
    bool m_forceGamepad = false;
    bool m_navigatesByKeys = false;
    Handle<Engine::Selectable> m_focusBefore;  ///< The canvas's focus at the end of the last frame, before this one's keys.
    bool m_wasOnScreen = false;                ///< In the last frame a screen needed the cursor.
    bool m_wasMouseUsed = false;               ///< This frame the mouse took the screens back from the keys.

    std::set<ButtonKey> m_denyButtons;
    std::set<Axis> m_denyAxises;
    Orv::ControlsType m_controlsType = Orv::ControlsType::MouseAndKeyboard;
    bool m_cameraVerticalControl = false;
    InputLoggersContainer m_loggerContainer;
    bool m_isConsoleEnabled = false;
    bool m_isCursorEnabled = false;
    bool m_isWindowOpened = false;  ///< The settings or the end of the battle.
    Subscriptions m_buttons;

    ISceneManager* m_sceneManager = nullptr;
    IOptions* m_options = nullptr;
    IUI* m_ui = nullptr;
    IScreenTools* m_tools = nullptr;
    Window* m_window = nullptr;
    Engine::Input* m_keys = nullptr;  ///< The devices' own, beneath this one.
    Engine::CanvasSystem* m_canvas = nullptr;
    ILogger* m_logger = nullptr;
};

}  // namespace Orv
