/*
 * Fills the lines of the main tab, choosing by each line's setting what its control needs: a
 * nickname field, a server button, a language picker or plain button texts. The values come from
 * the shown options, the profile and the localization, and they are all written again on every
 * fill. A submitted text leaves through Input, which sends its event to the page manager itself.
 */
#include "game/ui_layer/settings/panel_settings_main.h"

#include "engine/canvas/sprite.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/settings/control_setups.h"
#include "game/ui_layer/settings/settings_input.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

constexpr int kAllNotifications = 2;

}  // namespace

// Names the tab Main outright instead of going through the base class's Input.
void PanelSettingsMain::Input(GameSettingsParameter type, const std::string& text) {
    const SettingChange change{.tab = SettingsTabs::Main, .setting = type, .value = text};
    m_pages->Event(KelEvent::SettingsChanged, KelParams(change.ToParameters().Values()));
}

void PanelSettingsMain::FillData(bool) {
    for (const auto& line : Lines()) {
        switch (line->Type()) {
        case GameSettingsParameter::Login: FillNickname(*line); break;
        case GameSettingsParameter::Server: FillServer(*line); break;
        case GameSettingsParameter::Language: FillLanguage(*line); break;
        case GameSettingsParameter::Account: line->Item().SetWidget("Text", "UI_OpenAccount"); break;
        case GameSettingsParameter::Social:
            line->Item().SetWidget("Text", "UI_SaveAccount");
            line->Item().View().EnableIf(m_pages->IsOffered(BKPage::Social));
            break;
        case GameSettingsParameter::Notifications:
            // The labels run from the highest value down: a stored 2 gives position 0, UI_TurnOn,
            // and a stored 0 gives position 2, UI_TurnOff.
            FillPicker(*line, kAllNotifications - m_shownOptions->Notifications(), {"UI_TurnOn", "UI_Important", "UI_TurnOff"});
            break;
        default: break;
        }
    }
}

void PanelSettingsMain::FillNickname(SettingsLine& line) const {
    SettingsInputSetup setup{.name = m_shownOptions->PlayerName(), .key = "UI_ChangeNick"};
    // A price of zero leaves both price and icon unset, and SettingsInput then shows the button's
    // text alone.
    if (const CurrencyValue price = m_shownOptions->ChangeNickPrice(); price.Amount() != 0) {
        setup.price = price.Amount();
        setup.icon = m_tools->LoadSprite("Icon_" + EnumName(price.Type()));
    }
    line.Item().Setup(PackEvent(setup));
    line.TakeIn(line.Item().Children().front()->Owner());
}

void PanelSettingsMain::FillServer(SettingsLine& line) const {
    KelController& button = line.Item();
    button.SetWidget("TextC", m_shownOptions->PlayerID() + "  " + m_profile->RegionTitle());
    // The text with the player's ID and region is moved out of the button before the button's
    // object may be deactivated below, so that it does not depend on the button being active.
    line.TakeIn(button.GetWidget("TextC")->Owner());
    button.SetWidget("Text", "UI_ChangeServer");
    button.Owner().SetActive(!m_pages->IsBattle() && m_pages->IsOffered(KelWindow::PickServer));
}

void PanelSettingsMain::FillLanguage(SettingsLine& line) const {
    std::vector<std::string> names;
    for (const SystemLanguage language : m_localization->AvailableLanguages()) names.push_back(EnumName(language));
    // The picker joins key and name with an underscore, so each language needs a text under
    // "UI_Opt_Language_" plus its enum name. The index must count in the same order as
    // AvailableLanguages.
    const CycledPickerSetup setup{
        .names = std::move(names), .key = "UI_Opt_Language", .current = m_shownOptions->LanguageIndex()};
    line.Item().Setup(setup.ToParams());
}

}  // namespace Orv
