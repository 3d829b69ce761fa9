#include "game/menus/settings/wnd_settings.h"

#include "engine/assets/fields.h"
#include "engine/canvas/layout/line_layout.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/control_messages.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"
#include "game/ui_layer/widgets/panel_tabs.h"
#include "game/ui_layer/windows/wnd_message_box.h"

namespace Orv {
namespace {

constexpr const char* kPanelFields[] = {"panelMain", "panelGraphics", "panelControls", "panelSound", "panelMarkers"};

constexpr int kQuitButton = 99;
constexpr int kAcceptButton = 100;
constexpr int kLayoutEditorButton = 111;

constexpr float kHeadingRow = 80;      ///< Canvas units by which the frame's title pushes its body down.
constexpr float kBelowTopPanel = 112;  ///< From the screen's top to a hangar page: the top panel's 80 and the edge.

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
    m_pages->Event(KelEvent::Button, PackEvent(ButtonMessage{.key = ButtonKey::Fire1, .mode = ButtonMode::Up}));
    m_tools->PlaySound(sound);
}

void WndSettings::DressForHangar() {
    // The top panel names the page and has its tabs, so the frame's title goes and the body's column closes over the hidden
    // tabs. What is left hangs from the top panel, as every page of the hangar does, rather than in the middle of the screen.
    m_panelTabs->Owner().SetActive(false);
    for (const auto& part : m_heading) part->SetActive(false);
    const auto* column = m_body->Owner().GetComponent<ColumnLayout>();
    const float tabsRow = m_panelTabs->Rect().Height() + (column ? column->Spacing() : 0);
    const float headingRow = m_heading.empty() ? 0 : kHeadingRow;
    const float height = m_frame->Height() - tabsRow - headingRow;
    m_frame->SetAnchors({0.5f, 1}, {0.5f, 1});
    m_frame->SetPivot({0.5f, 1});
    m_frame->SetSize(kVertical, height);
    m_frame->SetAnchoredPosition({0, -kBelowTopPanel});
    m_body->SetOffsetMax(m_body->OffsetMax() + Vec2(0, headingRow));
}

void WndSettings::DressForBattle() {
    m_panelTabs->Show(true);
    m_panelTabs->Set(TabsSetup{.autoClick = 0, .source = TabEnumOf<SettingsTabs>(), .text = "Settings"});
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
    if (e.Index() == kLayoutEditorButton) m_pages->Event(KelEvent::ShowCustomization, {true});
    if (e.Item() == KelItem::Tab) ChangePanel(e.Index());
    if (e.Item() != KelItem::Button) return;
    if (e.Index() == kQuitButton) Quit();
    if (e.Index() == kAcceptButton) {
        m_pages->Event(KelEvent::Button, PackEvent(ScreenKeyMessage{.key = ButtonKey::OptionsAccept}));
        m_pages->NavigateBack();
    }
}

void WndSettings::Quit() const {
    if (!m_pages->IsBattle()) return WndMessageBox::MB_QuitTheGame();
    if (m_profile->BattleTutorialCompleted()) return WndMessageBox::MB_QuitToHangar();
    m_pages->Event(KelEvent::Button, PackEvent(ButtonMessage{.key = ButtonKey::SkipTutor, .mode = ButtonMode::Down}));
}

}  // namespace Orv
