#include "game/menus/settings/wnd_settings.h"

#include "engine/assets/fields.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "game/ui_layer/tools/bkgue_tools.h"
#include "game/ui_layer/widgets/panel_tabs.h"
#include "game/ui_layer/windows/wnd_message_box.h"

namespace Orv {
namespace {

constexpr const char* kPanelFields[] = {"panelMain", "panelGraphics", "panelControls", "panelSound", "panelMarkers"};

constexpr int kQuitButton = 99;
constexpr int kAcceptButton = 100;
constexpr int kLayoutEditorButton = 111;

}  // namespace

void WndSettings::Describe(Fields& fields) {
    BKController::Describe(fields);
    for (std::size_t i = 0; i < m_panels.size(); ++i) fields.Required(kPanelFields[i], m_panels[i]);
    fields.Required("buttonQuit", m_buttonQuit);
    fields.Required("panelTabs", m_panelTabs);
    fields.Required("frame", m_frame);
    fields.Required("body", m_body);
    fields.Optional("heading", m_heading);
}

void WndSettings::Init() {
    m_pages->IsBattle() ? DressForBattle() : DressForHangar();
    if (auto* editor = GetChild(kLayoutEditorButton)) editor->Owner().SetActive(m_pages->IsOffered(KelWindow::BattleDrag));
    ChangePanel(0);
    for (const auto& panel : m_panels) panel->Setup({*m_options});
    // A trigger that is held as the window opens would stay down.
    KelGUI::Event(KelEvent::Button, PackEvent(ButtonMessage{.key = ButtonKey::Fire1, .mode = ButtonMode::Up}));
    m_tools->PlaySound(sound);
}

void WndSettings::DressForHangar() {
    // The top panel has the tabs and the page's name, so the row of the tabs and the frame's title make way for it.
    const Vec2 tabsRow(0, 80);
    const Vec2 headingRow(0, m_heading.empty() ? 0 : 80);
    m_frame->SetOffsetMax(m_frame->OffsetMax() - tabsRow - headingRow);
    m_body->SetOffsetMax(m_body->OffsetMax() + tabsRow + headingRow);
    m_panelTabs->Owner().SetActive(false);
    for (const auto& part : m_heading) part->SetActive(false);
}

void WndSettings::DressForBattle() {
    m_panelTabs->Show(true);
    m_panelTabs->Set({TabsOf<SettingsTabs>(), 0, "Settings"});
    m_panelTabs->SetWidth(m_panelTabs->Rect().Width());
    m_panelTabs->Items().front()->JoyFocus();
    m_buttonQuit->SetWidget("Text", "UI_Settings_LeaveBattle");
}

void WndSettings::ChangePanel(int index) {
    if (index < 0 || index >= std::ssize(m_panels)) return;
    for (const auto& panel : m_panels) panel->Owner().SetActive(panel == m_panels[index]);
}

void WndSettings::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e == KelEvent::TabClicked) ChangePanel(param.Int());
}

void WndSettings::OnChildClick(const KelViewEventArgs& e) {
    if (e.Index() == kLayoutEditorButton) KelGUI::Event(KelEvent::ShowCustomization, {true});
    if (e.Item() == KelItem::Tab) ChangePanel(e.Index());
    if (e.Item() != KelItem::Button) return;
    if (e.Index() == kQuitButton) Quit();
    if (e.Index() == kAcceptButton) {
        KelGUI::Event(KelEvent::Button, PackEvent(ScreenKeyMessage{.key = ButtonKey::OptionsAccept}));
        m_pages->NavigateBack();
    }
}

void WndSettings::Quit() const {
    if (!m_pages->IsBattle()) return WndMessageBox::MB_QuitTheGame();
    if (m_profile->BattleTutorialCompleted()) return WndMessageBox::MB_QuitToHangar();
    KelGUI::Event(KelEvent::Button, PackEvent(ButtonMessage{.key = ButtonKey::SkipTutor, .mode = ButtonMode::Down}));
}

}  // namespace Orv
