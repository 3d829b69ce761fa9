#pragma once

#include "engine/canvas/controls/slider.h"
#include "game/ui_layer/screens/bkgue_input.h"

namespace Orv {

/// A slider that tells the gamepad's navigation while it has the focus.
class BKSlider final : public Slider {
public:
    void OnFocused() override {
        Slider::OnFocused();
        BKGUEInput::SetUIComponentSelected(true);
    }
    void OnUnfocused() override {
        Slider::OnUnfocused();
        BKGUEInput::SetUIComponentSelected(false);
    }
};

}  // namespace Orv
