/*
 * Shows the clan's fees and lets the player change the common or the personal one through a single
 * popup with a slider. SetupFeePanel stores in m_commonFee which of the two is being edited, and
 * that flag then decides the slider's range, the fee it starts from and the action sent on
 * confirmation. Slider movements, whether by dragging or by the step buttons, come back through
 * OnSliderChange, which updates the texts. The new fee leaves as an event, and ClanRefresh redraws
 * the tab.
 */
#include "game/menus/clans/clans_fees.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/slider.h"
#include "engine/inject/container.h"
#include "game/contracts/clans/clan_action.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/messages/clan_action_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/menus/clans/member_popup.h"
#include "game/social/friends/i_friends_manager.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"

namespace Orv {
namespace {

constexpr float kCommanderTitleY = -70;

std::string Percent(float value) {
    // The cast drops the fraction, so 12.7 reads 12%.
    return fmt::format("{}%", static_cast<int>(value));
}

}  // namespace

std::pair<int, int> ClansFees::Limits(bool common, int commonFee) {
    // With a common fee of 20 the personal range is 20 to 90, and the common range stays 0 to 60.
    // As the common fee tops out below the personal maximum, a fee within its limits leaves the
    // personal range non-empty.
    return common ? std::pair{0, kHighestCommonFee} : std::pair{commonFee, kHighestPersonalFee};
}

void ClansFees::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("panelLeft", m_panelLeft);
    fields.Required("content", m_content);
    fields.Required("change", m_change);
    fields.Required("changeButton1", m_changeButton1);
    fields.Required("buttonCommonFee", m_buttonCommonFee);
    fields.Required("slider", m_slider);
    fields.Required("sliderCont", m_sliderCont);
}

void ClansFees::Inject(Container& services) {
    BKController::Inject(services);
    m_friendsManager = services.TryGet<IFriendsManager>();
}

const ClanMember* ClansFees::Me() const {
    return m_clan ? m_clan->Me(m_profile->ID()) : nullptr;
}

void ClansFees::Init() {
    EnableEvents();
    // Subscribed even without a clan; OnSliderChange therefore tests m_clan itself.
    m_slider->valueChanged.Subscribe(*this, [this](float) { OnSliderChange(); });
    m_clan = m_profile->Clan();
    if (!m_clan) return;
    m_clanName = m_clan->Name();
    UpdateUI();
}

void ClansFees::UpdateUI() {
    const ClanMember* me = Me();
    // This also covers a missing clan, as Me() is then null, so m_clan can be used below.
    if (!me) return;
    m_clanMembers = m_clan->Fees();
    m_panelLeft->SetWidget("Title1_2", fmt::format("{} %", m_clan->CommonFee()));
    m_panelLeft->SetWidget("Title2_2", fmt::format("{} %", me->fee));
    SetupMembersPanel();
    // A refresh while the popup is open would otherwise switch a commander's common fee to his own.
    if (!IsPopupOpen()) SetupFeePanel(false);
    if (me->rank == ClanRank::Commander) {
        m_buttonCommonFee->View().Open();
        if (KelWidget* title = m_panelLeft->GetWidget("Title1")) {
            RectTransform& rect = title->Rect();
            rect.SetAnchoredPosition({rect.AnchoredPosition().x, kCommanderTitleY});
        }
    }
}

void ClansFees::SetupMembersPanel() {
    // Row i belongs to m_clanMembers[i], a pairing that OnChildClick uses to find the clicked
    // member.
    const KelController::List& rows = m_items.Show(*m_tools, *this, m_content->Owner(), m_clanMembers);
    for (int i = 0; i < std::ssize(rows); ++i) {
        rows[i]->SetWidget("Score", fmt::format("{}%", m_clanMembers[i].fee));
        rows[i]->EnableWidget("RewardGroup", false);
    }
}

bool ClansFees::IsPopupOpen() const {
    // Closing the popup disables its view but leaves its object active, so IsActive alone would
    // stay true after the first opening.
    return m_change->Owner().IsActive() && m_change->View().IsEnabled() && m_change->View().IsOpened();
}

int ClansFees::StartingFee() const {
    const ClanMember* me = Me();
    return m_commonFee ? m_clan->CommonFee() : (me ? me->fee : 0);
}

// The flag is set first because StartingFee reads it, and the range before the value so that the
// value meets its new limits. The texts are written here as well because OnSliderChange returns
// early while the popup is closed. Value3 keeps the starting fee for comparison, while Value4
// follows the slider.
void ClansFees::SetupFeePanel(bool common) {
    m_commonFee = common;
    const auto [min, max] = Limits(common, m_clan->CommonFee());
    m_slider->SetRange(static_cast<float>(min), static_cast<float>(max));
    m_slider->SetValue(static_cast<float>(StartingFee()), false);
    m_sliderCont->SetWidget("Text", fmt::format("{}", m_slider->Value()));
    m_change->SetWidget("Label1", fmt::format("{} {}%", m_localization->Localize("UI_Min"), min));
    m_change->SetWidget("Label2", fmt::format("{} {}%", m_localization->Localize("UI_Max"), max));
    m_change->SetWidget("Value3", Percent(static_cast<float>(StartingFee())));
    m_change->SetWidget("Value4", Percent(static_cast<float>(StartingFee())));
    m_change->SetWidget("Title", common ? "UI_Clans_ChangeFeeTitle_Common" : "UI_Clans_ChangeFeeTitle_Personal");
}

void ClansFees::OnSliderChange() {
    if (!m_clan || !IsPopupOpen()) return;
    m_change->SetWidget("Value4", Percent(m_slider->Value()));
    m_sliderCont->SetWidget("Text", fmt::format("{}", m_slider->Value()));
    // The change button is open while the slider differs from the starting fee: from 20, moving to
    // 21 opens it and returning to 20 closes it. Whole percents are exact in a float, so comparing
    // them directly works.
    m_slider->Value() != static_cast<float>(StartingFee()) ? m_changeButton1->View().Open() : m_changeButton1->View().Close();
}

void ClansFees::Step(float by) {
    m_slider->SetValue(m_slider->Value() + by);
}

// A press moves the fee by one percent at once; holding the button adds the view's own increments
// in OnChildMouseHold.
void ClansFees::OnChildMouseDown(const KelViewEventArgs& e) {
    if (e.Index() == kUp) Step(1);
    if (e.Index() == kDown) Step(-1);
}

void ClansFees::OnChildMouseHold(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Button || !e.controller) return;
    const auto increment = static_cast<float>(e.controller->View().hold.Increment());
    if (e.Index() == kUp) Step(increment);
    if (e.Index() == kDown) Step(-increment);
}

void ClansFees::OnChildClick(const KelViewEventArgs& e) {
    if (m_pages->WindowExists(KelWindow::TutorialClans) || !m_clan) return;
    if (e.Item() == KelItem::ClanMemberRating) {
        if (e.Index() >= 0 && e.Index() < std::ssize(m_clanMembers))
            OpenMemberPopup(m_clanMembers[e.Index()], m_profile->ID(), m_friendsManager);
        return;
    }
    if (e.Item() != KelItem::Button) return;
    switch (e.Index()) {
    case kCommonFeeButton:
    case kPersonalFeeButton:
        // The popup is filled before it opens, and this choice stays in m_commonFee until
        // confirmation, where it selects the action.
        SetupFeePanel(e.Index() == kCommonFeeButton);
        m_change->Owner().SetActive(true);
        m_change->View().Open();
        m_change->View().Enable();
        return m_pages->Event(KelEvent::ClanAction, {ClanAction::BasePanelOpened});
    case kConfirm:
        m_pages->Event(KelEvent::ClanAction, {ClanAction::PopupClosed});
        m_pages->Event(KelEvent::ClanAction,
                       PackEvent(ClanActionMessage{.action = m_commonFee ? ClanAction::CommonFee : ClanAction::PersonalFee,
                                                   .fee = m_slider->Value()}));
        return m_change->View().Disable();
    case kCancel: m_pages->Event(KelEvent::ClanAction, {ClanAction::PopupClosed}); return m_change->View().Disable();
    default: return;
    }
}

void ClansFees::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    // Ignored while the tab is inactive; without a clan the last drawing is left as it is.
    if (e != KelEvent::ClanRefresh || !Owner().IsActive()) return;
    if (m_profile->Clan()) UpdateUI();
}

}  // namespace Orv
