/*
 * Joins the chat tabs, the input field and the card of clan applications in one window. Init
 * builds a panel for each tab, hides them all and shows the first through TabClicked, which later
 * serves every change of tab. Text from the field, the send button or the Enter key meets in
 * OutgoingMessage, which filters it and sends the request for the current tab. Clan applications
 * gather in one list, and an index into it says which one the card shows. The open state of the
 * smile group and the player popup is tracked from window events.
 */
#include "game/menus/chat/wnd_chat.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/sprite.h"
#include "engine/canvas/text/markup.h"
#include "engine/core/text.h"
#include "engine/inject/container.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/clans/clan_action.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/clan_action_message.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/messages/page_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/clan_member_offer.h"
#include "game/contracts/ui_layer/page.h"
#include "game/hud/teams/literal_text.h"
#include "game/menus/chat/chat_panel.h"
#include "game/menus/chat/chat_quote.h"
#include "game/menus/chat/item_chat.h"
#include "game/menus/rating/popup_player_setup.h"
#include "game/server_link/http/data_key.h"
#include "game/social/chat/chat_line_request.h"
#include "game/social/chat/i_chat_controller_common.h"
#include "game/social/chat/new_event_notice.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/pages/i_page_manager.h"
#include "game/ui_layer/tools/i_screen_tools.h"
#include "game/ui_layer/widgets/bk_input_panel.h"
#include "game/ui_layer/widgets/smile_group_setup.h"

namespace Orv {
namespace {

constexpr int kPanelSiblingPosition = 3;
constexpr float kApplicationCardHeight = 200;  ///< Canvas units.

}  // namespace

void WndChat::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Required("inputCont", m_input);
    fields.Required("quoteRect", m_quoteRect);
    fields.Required("groupChat", m_groupChat);
    fields.Required("chatPanelPrefab", m_chatPanelPrefab);
    fields.Required("buttonSmile", m_buttonSmile);
    fields.Required("invite", m_invite);
    fields.Required("inviteL", m_inviteL);
    fields.Required("inviteR", m_inviteR);
    fields.Optional("itemNotificationNewMessagesClanChat", m_itemNotificationNewMessagesClanChat);
    fields.Optional("inputMouseReceiver", m_inputMouseReceiver);
}

void WndChat::CeaseInputReplacement() {
    m_posYInputMouseDown = -1;
    m_timeInputMouseDown = 0;
    m_replaceInputAnimation = false;
    // The receiver is optional; the press state above is reset with or without it.
    if (!m_inputMouseReceiver) return;
    m_inputMouseReceiver->View().StopCyclicAnimations();
    m_inputMouseReceiver->View().PlayAnimation(KelAnimationEvent::Cease);
}

void WndChat::Inject(Container& services) {
    BKController::Inject(services);
    services.Fill(m_chatControllerCommon);
    m_inputDevices = &services.Get<Input>();
}

void WndChat::Init() {
    // Walking the enum instead of the controller's list gives the tabs the enum's order and lets
    // each in only once.
    for (const ChatTab tab : EnumValues<ChatTab>()) {
        if (std::ranges::count(m_chatControllerCommon->Tabs(), tab) > 0) m_tabs.push_back(tab);
    }
    const IChatControllerCommon::Models& models = m_chatControllerCommon->Chat();
    for (const ChatTab tab : m_tabs) {
        const auto* chat = models.Find(tab);
        // A tab without a model ends the setup here, before a tab is shown or the input field is
        // connected.
        if (!chat) return Log::Error("Не содержит вкладку: {}", tab);
        KelDebug::Log(KelDebug::Source::Temp, "INIT CHAT {0}: {1} messages", tab, (*chat)->Items().size());
        // The cast is to a reference, so a prefab that is not a ChatPanel throws instead of giving
        // null.
        auto& panel = dynamic_cast<ChatPanel&>(*AddChild(m_chatPanelPrefab, m_groupChat->Owner(), EnumName(tab)));
        panel.SetChat(*chat, tab, true);
        m_panels[tab] = panel;
        // Every panel starts hidden, after SetChat has filled it; TabClicked below activates the
        // first.
        panel.Owner().SetActive(false);
        panel.Owner().SetSiblingIndex(kPanelSiblingPosition);
    }
    TabClicked(0);
    m_input->ActivateInput();
    // The field hides the keys from the game while it is typed in, so its own Return sends; the field stays for the next line.
    m_input->Field().submitted.Subscribe(*this, [this](const std::string& text) {
        OutgoingMessage(text);
        m_input->ActivateInput();
    });
}

void WndChat::OnFrame() {
    // The field's own submit may have sent the line already. The field is empty then, and
    // OutgoingMessage ignores an empty text, so the line does not go out twice.
    if (m_inputDevices->WasReleased(Key::Enter)) OutgoingMessage(m_input->Field().Content());
}

void WndChat::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    switch (e) {
    case KelEvent::Page:
        if (UnpackEvent<PageMessage>(param).page != BKPage::Stat || !m_currentPanel) return;
        // The stat page covers the chat: the panel and the input rest until OnWindowClosed reports
        // that window and wakes both.
        m_currentPanel->View().Disable();
        return m_input->View().PlayAnimation(KelAnimationEvent::Cease);
    case KelEvent::ClanMemberOffer: {
        const auto& clan = m_profile->Clan();
        const ClanMember* me = clan ? clan->Me(m_profile->ID()) : nullptr;
        // Applications reach only members whose rank has a value of 2 or less; a player without a
        // clan, or not found in it, gets none.
        if (!me || static_cast<int>(me->rank) > 2) return;
        return AddOffers(UnpackEvent<ClanMemberOfferMessage>(param).members);
    }
    case KelEvent::NotificationNewEventInHangar: return NotificationNevMessagesClanChat(UnpackEvent<NewEventNotice>(param).count);
    case KelEvent::TabClicked: {
        const int position = param.Int();
        // A click on the tab already shown changes nothing, so its windows stay open too.
        if (position < 0 || position >= std::ssize(m_tabs) || m_tabs[position] == m_currentTab) return;
        // The smile group was set up with the tab being left, and the popup with one of its lines,
        // so both go before the change.
        if (m_wasEnabledSmile) m_pages->Hide({KelWindow::SmileGroup});
        if (m_wasEnabledPopup) m_pages->Hide({KelWindow::PopupPlayer});
        return TabClicked(position);
    }
    case KelEvent::ChatQuote: {
        const ChatQuote quote = ChatQuote::FromParams(param);
        m_quoteRect->Owner().SetActive(true);
        m_quoteRect->View().Open();
        ShowLiteral(*m_quoteRect, "QuoteName", quote.name);
        ShowLiteral(*m_quoteRect, "QuoteMessage", quote.message);
        return;
    }
    default: return;
    }
}

void WndChat::OnWindowOpened(KelWindow window) {
    if (window == KelWindow::SmileGroup) m_wasEnabledSmile = true;
    // While this is set, clicks on other lines are ignored, so one popup is open at a time.
    if (window == KelWindow::PopupPlayer) m_wasEnabledPopup = true;
}

void WndChat::OnWindowClosed(KelWindow window) {
    if (window == KelWindow::SmileGroup) m_wasEnabledSmile = false;
    // Closing the popup must also free the scrolling that OpenPopup locked, hence more than a
    // reset of the flag.
    if (window == KelWindow::PopupPlayer) HidePopup();
    if (window == KelWindow::Stat && m_currentPanel) {
        m_currentPanel->View().Enable();
        m_input->View().PlayAnimation(KelAnimationEvent::Actuate);
    }
}

void WndChat::OnChildClick(const KelViewEventArgs& e) {
    // Only other players' lines react; the player's own are of another kind.
    if (e.Item() == KelItem::ChatL) {
        if (m_wasEnabledPopup) return;
        if (auto* line = dynamic_cast<ItemChat*>(e.controller.Get())) OpenPopup(*line);
        return;
    }
    if (e.Item() == KelItem::Input) return m_input->ActivateInput();
    if (e.Item() != KelItem::Button) return;
    switch (e.Index()) {
    case kSendButton: return OutgoingMessage(m_input->Field().Content());
    case kAcceptButton: return AnswerApplication(true);
    case kRefuseButton: return AnswerApplication(false);
    case kStickerButton:
        // The button can be disabled, and a click on it then opens nothing.
        if (!m_buttonSmile->View().IsEnabled()) return;
        return m_pages->Event(
            KelEvent::LayoutRequest,
            LayoutEventOf(LayoutRequestEvent{.window = KelWindow::SmileGroup, .isImmediate = true},
                          SmileGroupSetup{.tab = m_currentTab, .dataKey = DataKey::SetChatMessage, .opener = KelWindow::Chat}));
    case kClanInfoButton:
        return m_pages->Event(
            KelEvent::MessageBox,
            PackEvent(MessageBoxMessage{
                .type = MessageBoxType::Notification, .title = "UI_Clan", .text = "UI_ComingSoon", .accept = "UI_Ok"}));
    case kCloseQuoteButton: return m_quoteRect->View().Close();
    case kPreviousApplication:
        // The arrows go round in a circle: of three applications, the one before 0 is 2, and the
        // one after 2 is 0.
        if (!m_offers.empty()) InviteShow(m_inviteCurrent == 0 ? std::ssize(m_offers) - 1 : m_inviteCurrent - 1);
        return;
    case kNextApplication:
        if (!m_offers.empty()) InviteShow(m_inviteCurrent + 1 >= std::ssize(m_offers) ? 0 : m_inviteCurrent + 1);
        return;
    default: return;
    }
}

void WndChat::OnViewAnimationCompleted(KelController&, KelAnimationEvent) {
    // Whichever animation ends, the mark is set from the controller's present count rather than
    // from a remembered one.
    NotificationNevMessagesClanChat(m_chatControllerCommon->CountNewClanMessages());
}

void WndChat::TabClicked(int position) {
    // Covers Init without any tabs, where even position 0 is past the end.
    if (position >= std::ssize(m_tabs)) return;
    if (m_currentPanel) m_currentPanel->View().Disable();
    m_currentTab = m_tabs[position];
    ChatPanel& panel = *m_panels.At(m_currentTab);
    // The input gets a bare pointer to the chat; the panel holds the shared one that keeps it
    // alive.
    m_input->Setup(PackEvent(ChatInputSetup{.chat = panel.Chat().get(), .tab = m_currentTab}));
    m_pages->Event(KelEvent::ChatTab, {m_currentTab});
    m_currentPanel = panel;
    panel.Owner().SetActive(true);
    // Opening happens on the first visit only; later visits find the panel open and just enable
    // it.
    if (!panel.View().IsOpened()) panel.View().Open();
    panel.View().Enable();
    if (m_currentTab == ChatTab::Clan) {
        // Applications outlast a change of tab: the card leaves with the clan tab and returns here
        // if some are still unanswered.
        if (!m_offers.empty()) InviteOpen();
        panel.ScrollToBottom();
    } else {
        InviteClose();
    }
}

void WndChat::OutgoingMessage(const std::string& text) {
    // Comes before the checks, so a text that is then refused closes the quote as well.
    m_quoteRect->View().Close();
    // The last sent text is kept for the whole window, so repeating it right away is ignored on
    // another tab too.
    if (text.empty() || text == m_lastSended) {
        return KelDebug::Log(KelDebug::Source::Temp, "EMPTY MESSAGE OR DUPLICATE IGNORED");
    }
    // A chat with an error answers with a message box and sends nothing; the typed text stays in
    // the field.
    if (m_currentPanel && !m_currentPanel->Chat()->ErrorMessage().empty()) {
        return m_pages->Event(KelEvent::MessageBox, PackEvent(MessageBoxMessage{.type = MessageBoxType::Notification,
                                                                                .title = "UI_MB_Chat_Title",
                                                                                .text = m_currentPanel->Chat()->ErrorMessage(),
                                                                                .accept = "UI_OK"}));
    }
    m_tools->PlaySound(sound);
    m_input->Field().SetContent("");
    // A line that names a picture would be shown as a sticker.
    if (m_tools->HasSprite(text)) return;
    m_tools->DataRequest(Pack(ChatLineRequest{.tab = m_currentTab, .text = text}));
    // Recorded only for a line that was really requested; refused texts and picture names do not
    // count as the last one.
    m_lastSended = text;
    m_input->ActivateInput();
}

void WndChat::OpenPopup(ItemChat& line) {
    m_lastSelecteditem = line;
    // There is no popup for the player's own lines or for a line without content.
    if (!line.Content() || line.Content()->Player()->type == ChatUserType::Me) return;
    m_pages->Event(KelEvent::PlayerClicked,
                   PackEvent(WndPopupPlayerSetup{.type = PopupType::Chat, .line = &line, .input = m_input.Get()}));
    // The list stands still while the popup is open; HidePopup lets it scroll again.
    if (m_currentPanel) m_currentPanel->Scroll().SetScrolls(kVertical, false);
    line.View().PlayAnimation(KelAnimationEvent::Select);
}

void WndChat::HidePopup() {
    m_wasEnabledPopup = false;
    if (m_currentPanel) m_currentPanel->Scroll().SetScrolls(kVertical, true);
    if (m_lastSelecteditem) m_lastSelecteditem->View().PlayAnimation(KelAnimationEvent::Deselect);
}

void WndChat::AnswerApplication(bool accept) {
    if (m_offers.empty()) return;
    // The id and the position are read before the deletion, which shifts the entries and may leave
    // the index past the end.
    const int id = m_offers.at(m_inviteCurrent).id;
    const bool wasLast = m_inviteCurrent == std::ssize(m_offers) - 1;
    InviteDel(m_inviteCurrent);
    if (!m_offers.empty()) {
        // After the deletion the next application has moved into the same place. Of three,
        // answering number 1 shows the former number 2 at index 1; answering number 2, the last,
        // goes back to 0.
        InviteShow(wasLast ? 0 : m_inviteCurrent);
    } else {
        InviteClose();
    }
    m_pages->Event(
        KelEvent::ClanAction,
        PackEvent(ClanActionMessage{.action = accept ? ClanAction::AcceptMember : ClanAction::RefuseMember, .number = id}));
}

void WndChat::AddOffers(const std::vector<ClanMember>& members) {
    for (const ClanMember& member : members) {
        // An offer may list an applicant again, so an id that is already waiting is skipped.
        if (std::ranges::find(m_offers, member.id, &ClanMember::id) == m_offers.end()) m_offers.push_back(member);
    }
    if (m_offers.size() == 1) {
        InviteShow(0);
        InviteOpen();
    } else {
        m_inviteL->View().Open();
        m_inviteR->View().Open();
    }
}

// The position must lie within the list, or the lookup throws before anything on the card changes.
void WndChat::InviteShow(int position) {
    const ClanMember& member = m_offers.at(position);
    // The name is the applicant's own, so it goes in as it stands.
    std::string title = m_localization->Localize("UI_Clans_MembershipOffer");
    title = Replace(title, "{1}", std::to_string(member.level));
    title = Replace(title, "{2}", "</color>");
    // The name goes in last, so a name that contains "{1}" or "{2}" is not taken for a
    // placeholder. Escaping keeps tags in it from acting as markup, while the color tags around it
    // still work.
    title = Replace(title, "{0}", "<color=#DCDCDCFF>" + EscapeMarkup(member.name));
    m_invite->GetWidget("Title")->SetTextFinal(title);
    m_invite->SetWidget("Value1", m_tools->CurrencyFormat(member.battleRatingPrev));
    m_invite->SetWidget("Value2", m_tools->CurrencyFormat(member.battleRating));
    m_inviteCurrent = position;
    KelDebug::Log(KelDebug::Source::Temp, "show {0}", position);
}

void WndChat::InviteOpen() {
    KelDebug::Log(KelDebug::Source::Temp, "InviteOpen");
    if (!m_currentPanel) return;
    RectTransform& rect = m_currentPanel->Rect();
    // The full height is noted once and every later opening starts from it. A panel of 1000
    // becomes 800 each time; measuring again would give 600 at the second opening.
    if (m_currentPanelRectHeight == 0) m_currentPanelRectHeight = static_cast<int>(rect.Height());
    rect.SetSize(1, m_currentPanelRectHeight - kApplicationCardHeight);
    // Moved down by the height it has lost, so the card gets the free strip above the lines.
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, -kApplicationCardHeight});
    m_currentPanel->ScrollToBottom();
    // Last among its siblings, the card is drawn over the panels.
    m_invite->Owner().SetSiblingIndex(m_invite->Owner().Parent()->ChildCount() - 1);
    m_invite->Owner().SetActive(true);
    // The card's buttons are its puppets: they take clicks only once the card itself is open.
    if (!m_invite->View().IsOpened()) m_invite->View().Open();
    m_invite->View().Enable();
}

void WndChat::InviteDel(int position) {
    // The current index is left alone, so the caller must choose what to show next. The arrows
    // close once a single application remains, as there is nothing to page through.
    m_offers.erase(m_offers.begin() + position);
    if (m_offers.size() == 1) {
        m_inviteL->View().Close();
        m_inviteR->View().Close();
    }
}

void WndChat::InviteClose() {
    if (m_currentPanel) m_currentPanel->ScrollToBottom();
    // Only the card is disabled; the waiting applications stay in the list for the next visit to
    // the clan tab.
    m_invite->View().Disable();
}

void WndChat::NotificationNevMessagesClanChat(int count) const {
    if (!m_itemNotificationNewMessagesClanChat) return;
    // The mark shows that there are new messages, not how many.
    count != 0 ? m_itemNotificationNewMessagesClanChat->View().Open() : m_itemNotificationNewMessagesClanChat->View().Close();
}

}  // namespace Orv
