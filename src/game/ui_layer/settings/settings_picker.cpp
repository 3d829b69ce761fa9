/*
 * Creates one option per label on the first set-up and reuses them on later ones, which refresh
 * the selection and disable options with empty labels. A click passes the option's index to the
 * settings line.
 */
#include "game/ui_layer/settings/settings_picker.h"

#include "engine/assets/fields.h"
#include "game/ui_layer/settings/control_setups.h"
#include "game/ui_layer/settings/settings_line.h"

namespace Orv {

void SettingsPicker::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("spacing", m_spacing);
    fields.Required("optionTemplate", m_optionTemplate);
}

void SettingsPicker::OnSetup(const KelParams& param) {
    const auto [selected, labels] = PickerSetup::FromParams(param);
    const int count = static_cast<int>(labels.size());
    for (int i = 0; i < count; ++i) {
        // Of four labels the first gets index 3 and the last index 0. Existing options keep their
        // index, text and place, so later set-ups must bring the same number of labels.
        if (i == std::ssize(m_items)) AddOption(count - 1 - i, labels.at(i));
        KelView& option = m_items[i]->View();
        option.isSelectedOnStart = i == selected;
        // The start flag comes too late for a picker that is already set up, so the option is
        // selected directly.
        if (option.isSelectedOnStart && IsSetup()) option.Select();
        if (labels.at(i).empty()) option.Disable();
    }
}

void SettingsPicker::AddOption(int index, const std::string& label) {
    KelController& option = *AddChild(m_optionTemplate);
    option.View().index = index;
    // The offset grows by one step per existing option: with a width of 90 and a spacing of 10,
    // the third stands at -200.
    option.SetPositionSimple({-(option.Rect().Width() + m_spacing) * m_items.size(), 0});
    option.SetWidget("Text", Replace(label, "~", ""));
    if (label.starts_with('~') || !View().IsEnabled()) option.View().Disable();
    // A blank option only keeps the others in line with those of other pickers.
    option.Owner().SetActive(label != "~");
    m_items.emplace_back(option);
}

void SettingsPicker::OnChildClick(const KelViewEventArgs& e) {
    if (const SettingsLine* line = SettingsLine::Of(*this)) line->PickerClick(e.Index());
}

}  // namespace Orv
