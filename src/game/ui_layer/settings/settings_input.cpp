/*
 * Runs the nickname field and its button: the button follows the typed text, shows the price of a
 * change if there is one, and on a press hands the text to the settings line. Set-up stores the
 * text key and the formatted price, from which the label is built again when the language changes.
 */
#include "game/ui_layer/settings/settings_input.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/sprite.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/profile/i_profile.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "game/ui_layer/settings/settings_line.h"
#include "game/ui_layer/tools/account_rules.h"

namespace Orv {

void SettingsInput::Describe(Fields& fields) {
    BKInput::Describe(fields);
    fields.Required("button", m_button);
}

void SettingsInput::OnAwake() {
    BKInput::OnAwake();
    Field().valueChanged.Subscribe(*this, [this](const std::string& name) {
        // The button works while the name is long enough and differs from the current one, so
        // retyping the old name disables it again.
        m_button->View().EnableIf(TextLength(name) >= kShortestNickname && name != m_profile->PlayerName());
    });
}

void SettingsInput::OnSetup(const KelParams& param) {
    BKInput::OnSetup(param);
    EnableEvents();
    const auto setup = UnpackEvent<SettingsInputSetup>(param);
    m_key = setup.key;
    // Price and icon count only together; if either is missing, the button shows neither.
    const bool hasPrice = setup.price && setup.icon;
    m_price = hasPrice ? fmt::format(" <size=50>{}</size>", setup.price->ToString()) : "";
    if (hasPrice) m_button->SetWidget("Icon", setup.icon);
    m_button->EnableWidget("Icon", hasPrice);
    m_button->SetWidget("Text", m_localization->Localize(m_key) + m_price);
}

void SettingsInput::Init() {
    BKInput::Init();
    // In battle the name can be read but neither edited nor submitted.
    if (!m_pages->IsBattle()) return;
    Field().SetIsInteractable(false);
    m_button->View().Disable();
}

void SettingsInput::KelEventHandler(KelEvent e, const KelParams& param) {
    BKInput::KelEventHandler(e, param);
    if (e != KelEvent::LanguageChanged) return;
    KelDebug::Log(KelDebug::Source::Temp, "key {0} {1}", m_key, m_localization->Localize(m_key));
    m_button->SetWidget("Text", m_localization->Localize(m_key) + ' ' + m_price);
}

void SettingsInput::OnChildMouseDown(const KelViewEventArgs&) {
    // A control whose parent is not a settings line has nobody to report to, and the press does
    // nothing.
    if (const SettingsLine* line = SettingsLine::Of(*this)) line->Input(Field().Content());
}

}  // namespace Orv
