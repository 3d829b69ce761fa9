#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class Slider;
}

namespace Orv {

/// A slider from 0 to 100 between a minus and a plus button, set up with a `SliderSetup`. It reports every change to
/// its line, also the one of its set-up.
class SettingsSlider final : public BKController {
public:
    void Describe(Fields& fields) override;

private:
    void OnAwake() override;
    void OnSetup(const KelParams& param) override;
    void OnChildMouseDown(const KelViewEventArgs& e) override;
    void OnChildMouseHold(const KelViewEventArgs& e) override { Step(e.Index()); }

    void OnValueChanged(float position);
    void Step(int buttonIndex);

    Handle<Slider> m_slider;
    Handle<KelController> m_sliderCont;  ///< On the slider's object, so that a gamepad's focus goes straight to the slider.
    bool m_isFirst = true;               ///< The first change makes no sound.
    float m_fraction = 0;                ///< 0 to 1: the slider's value as a share of its range.
};

}  // namespace Orv
