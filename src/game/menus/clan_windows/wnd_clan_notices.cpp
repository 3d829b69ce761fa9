/*
 * Shows two clan notices, an invitation and a tournament award, and sends the player's answer
 * back. In both windows OnSetup unpacks the event into members, Init draws from them, and a button
 * click sends a PlayerRequest and hides the window. The notice ID kept from the setup goes out
 * with the answer and ties it to its notice. Init draws no content if the setup carried none,
 * while the buttons still answer.
 */
#include "game/menus/clan_windows/wnd_clan_notices.h"

#include "engine/assets/fields.h"
#include "engine/canvas/sprite.h"
#include "engine/core/text.h"
#include "game/clans/clan_notice_setups.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/messages/player_action_message.h"
#include "game/contracts/social/player_action_request.h"
#include "game/hud/teams/literal_text.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"

namespace Orv {
namespace {

constexpr Vec4 kFadedPostpone{0.1f, 0.1f, 0.1f, 0.1f};

}  // namespace

void WndInvitation::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("postponeButton", m_postponeButton);
}

void WndInvitation::OnSetup(const KelParams& param) {
    auto setup = UnpackEvent<WndInvitationSetup>(param);
    m_id = std::move(setup.noticeId);
    m_content = std::move(setup.clan);
    // Only the exact value 1 allows postponing; any other number leaves the button disabled.
    m_postponeAvailable = setup.mayPostpone == 1;
}

void WndInvitation::Init() {
    if (m_postponeAvailable) {
        m_postponeButton->View().Open();
    } else {
        // The button stays visible but faded: it is kept from being enabled at start, disabled
        // now, and its Open animation is given the faded colour as its value.
        m_postponeButton->View().isEnabledOnStart = false;
        m_postponeButton->View().Disable();
        m_postponeButton->View().SetAnimationValue(KelAnimationEvent::Open, 0, kFadedPostpone);
    }
    if (!m_content) return;
    const Clan& clan = *m_content;
    SetWidget("Icon", clan.Sprite());
    ShowLiteral(*this, "Title", clan.Name());
    SetWidget("League", clan.LeagueName());
    SetWidget("Level", m_localization->Localize("UI_Clans_Level_Formatted", static_cast<int>(clan.Level().Current())));
    const int capacity = static_cast<int>(clan.FreeSlots().Max());
    // Localize receives one number, and the second placeholder is filled by Replace afterwards.
    // With Max 50 and Current 12 the first number is 50 - 12 = 38 and "{1}" becomes 50.
    SetWidget("SlotsValue", Replace(m_localization->Localize("UI_Clans_FreeSlots_Formatted",
                                                             capacity - static_cast<int>(clan.FreeSlots().Current())),
                                    "{1}", std::to_string(capacity)));
    SetWidget("ScoreValue", m_tools->CurrencyFormat(clan.Score()));
    SetWidget("FeesValue", fmt::format("{}%", clan.CommonFee()));
}

void WndInvitation::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Button) return;
    // An index outside the three known buttons maps to None; the request is sent and the window
    // hides in that case too.
    const PlayerActionRequest action = e.Index() == kAccept     ? PlayerActionRequest::AcceptClan
                                       : e.Index() == kPostpone ? PlayerActionRequest::PostponeClan
                                       : e.Index() == kRefuse   ? PlayerActionRequest::RefuseClan
                                                                : PlayerActionRequest::None;
    m_pages->Event(KelEvent::PlayerRequest, PackEvent(PlayerActionMessage{.action = action, .noticeId = m_id}));
    m_pages->Hide({KelWindow::Invitation});
}

void WndClanAward::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("itemAward", m_itemAward);
}

void WndClanAward::OnSetup(const KelParams& param) {
    auto setup = UnpackEvent<WndClanAwardSetup>(param);
    m_id = std::move(setup.noticeId);
    // The award is optional in the setup. Without it m_content is not touched, and Init returns
    // early if it is empty.
    if (setup.award) m_content = std::move(*setup.award);
}

// The title, league and place are shown for both outcomes; the prize row depends on victory. A
// victory fills "Icon2" and "Value2" from the award, and any other result turns both off.
void WndClanAward::Init() {
    if (!m_content) return;
    SetWidget("Title", m_content->victory ? "UI_ClanAward_TitleVictory" : "UI_ClanAward_TitleShift");
    // The league is put into a text key: a league printed as 3 gives "UI_League_3".
    m_itemAward->SetWidget("Title", fmt::format("UI_League_{}", m_content->league));
    m_itemAward->SetWidget("Place", m_content->place);
    KelWidget* icon = m_itemAward->GetWidget("Icon2");
    KelWidget* value = m_itemAward->GetWidget("Value2");
    // GetWidget may return null, and ShowPriceInfo takes references, so both pointers are tested
    // before they are dereferenced.
    if (m_content->victory && icon && value) m_tools->ShowPriceInfo(*icon, *value, m_content->award);
    if (!m_content->victory) {
        m_itemAward->EnableWidget("Icon2", false);
        m_itemAward->EnableWidget("Value2", false);
    }
}

// The index is not examined: every button in this window means taking the award, and the same
// request goes out with or without a victory.
void WndClanAward::OnChildClick(const KelViewEventArgs& e) {
    if (e.Item() != KelItem::Button) return;
    m_pages->Event(KelEvent::PlayerRequest,
                   PackEvent(PlayerActionMessage{.action = PlayerActionRequest::ClanAwardReceive, .noticeId = m_id}));
    m_pages->Hide({KelWindow::ClanAward});
}

}  // namespace Orv
