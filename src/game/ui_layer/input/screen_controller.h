#pragma once

#include "game/ui_layer/input/base_screen_control.h"

namespace Tamric::ScreenControls {

/// Lets go of its buttons of the touch controller before the devices are read, in every frame while it is enabled.
class ScreenController final : public Engine::Component {
public:
    /// An element of the touch controller, and the control that stands for it.
    struct Button {
        int touchButtonId = 0;
        Engine::Handle<BaseScreenControl> guiButton;

        void Describe(Engine::Fields& fields);
    };

    void Describe(Engine::Fields& fields) override;

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override { m_updates.End(); }
    void OnInputSourceUpdate();

    std::vector<Button> m_buttons;
    Engine::Subscription m_updates;
};

}  // namespace Tamric::ScreenControls
