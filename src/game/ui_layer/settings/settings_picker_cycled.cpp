/*
 * Keeps a current index that the two arrows move by one, and after each click shows the new entry
 * and reports its index to the settings line.
 */
#include "game/ui_layer/settings/settings_picker_cycled.h"

#include "engine/assets/fields.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/ui_layer/settings/control_setups.h"
#include "game/ui_layer/settings/settings_line.h"

namespace Orv {

void SettingsPickerCycled::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("button1", m_previous);
    fields.Required("button2", m_next);
}

void SettingsPickerCycled::OnSetup(const KelParams& param) {
    auto setup = CycledPickerSetup::FromParams(param);
    m_current = setup.current;
    m_key = std::move(setup.key);
    m_list = std::move(setup.names);
    ShowCurrent();
}

void SettingsPickerCycled::OnChildClick(const KelViewEventArgs& e) {
    // The next arrow adds 1, the previous one subtracts 1, and another child leaves the index
    // alone.
    m_current += e.IsFrom(m_next) - e.IsFrom(m_previous);
    ShowCurrent();
    if (const SettingsLine* line = SettingsLine::Of(*this)) line->PickerCycled(m_current);
}

void SettingsPickerCycled::ShowCurrent() {
    m_previous->View().EnableIf(m_current != 0);
    // With three languages the next arrow goes off at index 2. The bound is the language count, so
    // a list of names must have an entry for each language, or at() throws.
    m_next->View().EnableIf(m_current + 1 != std::ssize(m_localization->AvailableLanguages()));
    SetWidget("Text", m_key + '_' + (m_list.empty() ? std::to_string(m_current) : m_list.at(m_current)));
}

}  // namespace Orv
