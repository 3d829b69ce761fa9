/*
 * Converts between the stored fraction and the slider's position, and keeps the number beside it
 * current. Set-up, dragging and the step buttons all set the slider, whose change callback updates
 * the fraction and reports to the line.
 */
#include "game/ui_layer/settings/settings_slider.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/slider.h"
#include "game/ui_layer/settings/control_setups.h"
#include "game/ui_layer/settings/settings_line.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
namespace {

constexpr float kRange = 100;  ///< The slider's value at the end of its track, in units of a hundredth of it.
constexpr int kMinusButton = 0;
constexpr int kPlusButton = 1;

}  // namespace

void SettingsSlider::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("slider", m_slider);
    fields.Required("sliderCont", m_sliderCont);
}

void SettingsSlider::OnAwake() {
    BKController::OnAwake();
    m_slider->valueChanged.Subscribe(*this, [this](float position) { OnValueChanged(position); });
}

void SettingsSlider::OnSetup(const KelParams& param) {
    const SliderSetup setup = SliderSetup::FromParams(param);
    m_fraction = setup.fraction;
    m_slider->SetValue(m_fraction * kRange);
    // A fraction of 0.35 shows as 35. The text is written here too, so that it does not depend on
    // the slider raising a change.
    m_sliderCont->SetWidget("Text", RoundToInt(m_slider->Value()));
    if (setup.least) m_slider->SetRange(static_cast<float>(*setup.least), m_slider->MaxValue());
}

void SettingsSlider::OnValueChanged(float position) {
    m_fraction = position / kRange;
    m_sliderCont->SetWidget("Text", RoundToInt(position));
    // The exchange returns the old flag and clears it, so the first change is silent and later
    // ones sound.
    if (!std::exchange(m_isFirst, false)) m_tools->PlaySound(sound);
    // The line receives the position, such as 35, not the fraction that set-up took.
    if (const SettingsLine* line = SettingsLine::Of(*this)) line->SliderChanged(position);
}

void SettingsSlider::OnChildMouseDown(const KelViewEventArgs& e) {
    e.IsFrom(m_sliderCont) ? m_tools->PlaySound(sound) : Step(e.Index());
}

void SettingsSlider::Step(int buttonIndex) {
    // The fraction is not touched here; the callback updates it, so that holding the button
    // continues from the new value: 35, 34, 33.
    if (buttonIndex == kMinusButton) m_slider->SetValue(m_fraction * kRange - 1);
    if (buttonIndex == kPlusButton) m_slider->SetValue(m_fraction * kRange + 1);
}

}  // namespace Orv
