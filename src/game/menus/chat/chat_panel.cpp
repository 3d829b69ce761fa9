/*
 * Turns a shared chat model into a scrolling column of line items. SetChat either fills the column
 * from the model and subscribes to it, or, for a clan chat with an error, shows a button with the
 * reason. Later batches arrive through Reaction and take the same path: BuildChatContent decides
 * where a date line belongs, and AddMessage creates the item and scrolls if the view should
 * follow. Putting a player on the black list removes the lines from the model and builds the
 * column anew.
 */
#include "game/menus/chat/chat_panel.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/sprite.h"
#include "engine/core/date_time.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/player_action_message.h"
#include "game/contracts/social/player_action_request.h"
#include "game/foundation/bus/message_fields.h"
#include "game/menus/chat/chat_line_setup.h"
#include "game/menus/chat/item_chat.h"
#include "game/social/chat/chat.h"
#include "game/social/chat/incoming_chat_lines.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_layer/pages/bkgue_manager.h"
#include "game/ui_layer/tools/bkgue_tools.h"

namespace Orv {
namespace {

constexpr float kFollowBelow = 0.05f;  ///< Of the scroll position: closer than this to the newest line, the view keeps up.

bool SameDay(const DateTime& a, const DateTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

bool EarlierDay(const DateTime& a, const DateTime& b) {
    // Compares the year first, then the month, then the day, so 31 December comes before 1 January
    // of the next year.
    return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

/// A date line, as the chat models carry them.
std::shared_ptr<ChatItem> Separator(const DateTime& day) {
    // The date travels as an ordinary chat item whose sender has the separator type; that type is
    // what AddMessage tells it by. The -1 values stand where a real player would have an id and a
    // chevron.
    auto sender = std::make_shared<UIPlayerInfo>();
    sender->id = -1;
    sender->type = ChatUserType::TimeSeparator;
    sender->chevron = -1;
    return std::make_shared<ChatItem>(std::move(sender), -1, ChatPanel::DateText(day), 0);
}

}  // namespace

std::string ChatPanel::DateText(const DateTime& day) {
    return KelGUI::Localize(fmt::format("UI_Month_{}", day.month), day.day);
}

void ChatPanel::Describe(Fields& fields) {
    BKController::Describe(fields);
    fields.Optional("maximumItems", m_maximumItems);
    fields.Optional("scrollBar", m_scrollBar);
    fields.Required("button", m_button);
    fields.Required("locker", m_locker);
    fields.Required("content", m_content);
    fields.Required("scroll", m_scroll);
}

void ChatPanel::Init() {
    if (m_scrollBar && m_pages->IsGamepad()) m_scrollBar->EnableWidget("JoyFrame");
}

void ChatPanel::Teardown() {
    // The chat is shared and can outlive this panel, so it must not keep a reference to it.
    if (m_chat) m_chat->RemoveSubscriber(*this);
    BKController::Teardown();
}

void ChatPanel::SetChat(const std::shared_ptr<IUIChat>& chat, ChatTab tab, bool lock) {
    EnableEvents();
    m_chat = chat;
    m_tab = tab;
    // The error message matters for the clan tab only; other tabs show their lines regardless.
    if (tab != ChatTab::Clan || chat->ErrorMessage().empty()) {
        if (lock) {
            m_locker->View().Open();
            m_locker->View().PlayAnimation(KelAnimationEvent::Custom1);
        }
        EnableWidget("Text", false);
        if (tab == ChatTab::Clan) m_button->View().Disable();
        BuildChatContent(chat->Items());
        // Removing first keeps a single subscription when SetChat runs again for the same chat, as
        // it does after a black list change.
        chat->RemoveSubscriber(*this);
        chat->AddSubscriber(*this);
    } else {
        KelDebug::Log(KelDebug::Source::Temp, "chat.ErrorMessage {0}", chat->ErrorMessage());
        m_button->SetWidget("Text", chat->ErrorMessage());
        m_button->EnableWidget("Text");
        const auto& reward = m_mainData->State().rewardJoinToClan;
        // An amount of -1 counts as no reward, and the button then keeps its plain layout.
        if (reward && reward->Amount() != -1) {
            if (KelWidget* text1 = m_button->GetWidget("Text1")) text1->Rect().SetAnchoredPosition({0, 26});
            m_button->SetWidget("Text2", m_localization->Localize("UI_Clan2") + " " + m_tools->CurrencyFormat(reward->Amount()));
            m_button->SetWidget("Icon", m_tools->GetPriceIcon(reward->Type()));
        }
        m_button->Owner().SetActive(true);
        m_button->View().Open();
        m_button->View().Enable();
    }
    m_scroll->SetVerticalNormalizedPosition(1);
}

void ChatPanel::ScrollToBottom() const {
    // The layout must be current before the scroll position is set, or the bottom would be that of
    // the content without its newest line.
    Rect().ForceLayout();
    m_scroll->SetVerticalNormalizedPosition(0);
}

void ChatPanel::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::IncomingChatMessage) return;
    // The loading sign goes even when the batch is empty, so a chat without lines does not seem to
    // load forever.
    m_locker->View().Close();
    m_locker->Owner().SetActive(false);
    const ChatItems lines = Unpack<IncomingChatLines>(parameters).lines;
    if (lines.empty()) return;
    KelDebug::Log(KelDebug::Source::Temp, "IncomingChatMessage {0} {1}", m_tab, lines.size());
    BuildChatContent(lines);
    // Cleared only after the build: SetChat leaves the view at the top, and the flag makes the
    // first batch scroll down all the same. An empty batch leaves it set.
    m_loadingHistory = false;
}

void ChatPanel::KelEventHandler(KelEvent e, const KelParams& param) {
    BKController::KelEventHandler(e, param);
    if (e != KelEvent::PlayerResponse) return;
    const auto response = UnpackEvent<PlayerActionMessage>(param);
    if (response.action != PlayerActionRequest::BlackList) return;
    if (m_tab == ChatTab::Unspecified || !m_chat) return;
    const int removed = m_chat->RemoveItemsOf(response.id.value_or(0));
    KelDebug::Log(KelDebug::Source::Temp, "Removed {0} {1}", removed, m_chat->Items().size());
    // The list is emptied before the rebuild, so LastLine finds nothing and the first remaining
    // line is compared with today again.
    for (const auto& item : std::exchange(m_items, {})) {
        if (item) item->View().Kill();
    }
    SetChat(m_chat, m_tab, false);
}

const ChatItem* ChatPanel::LastLine() const {
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item) {
        // Date lines are controllers of another type, so the cast yields null for them and the
        // search moves on to an older item.
        const auto* line = dynamic_cast<const ItemChat*>(item->Get());
        if (line && line->Content()) return line->Content().get();
    }
    return nullptr;
}

void ChatPanel::BuildChatContent(const ChatItems& lines) {
    KelDebug::Log(KelDebug::Source::Temp, "Build {0} content: {1}", m_tab, lines.size());
    const auto first = lines.size() > static_cast<std::size_t>(m_maximumItems) ? lines.end() - m_maximumItems : lines.begin();
    const DateTime today = DateTime::Local(IGameData::CorrectedCurrentTimeStamp());
    for (auto line = first; line != lines.end(); ++line) {
        const DateTime& day = (*line)->Time();
        // The day before is that of the line shown last, even from an earlier batch; the first line of all is compared with
        // today.
        const ChatItem* before = line == first ? LastLine() : line[-1].get();
        // After another line any change of day gets a date; the very first line gets one only if
        // it is older than today. Lines of 3, 3 and 4 May, read on 4 May, give a date before the
        // first and before the third.
        if (before ? !SameDay(before->Time(), day) : EarlierDay(day, today)) AddMessage(Separator(day));
        AddMessage(*line);
    }
}

void ChatPanel::AddMessage(const std::shared_ptr<ChatItem>& line) {
    const bool isSeparator = line->Player()->type == ChatUserType::TimeSeparator;
    // Must be read before the child is added, since the longer content shifts the scroll position.
    // Position 0 is the newest line.
    const bool follows = m_items.empty() || m_scroll->VerticalNormalizedPosition() < kFollowBelow || m_loadingHistory;
    const KelItem kind = isSeparator                                ? KelItem::TimeSeparator
                         : line->Player()->type == ChatUserType::Me ? KelItem::ChatR
                                                                    : KelItem::ChatL;
    KelController& item = AddChild(kind, m_content->Owner());
    item.Setup(PackEvent(ChatLineSetup{.line = line}));
    item.Owner().SetSiblingIndex(m_content->Owner().ChildCount() - 1);
    m_items.emplace_back(item);
    if (isSeparator) return;
    // Date lines count too, and the count already includes this item: after one date line, the
    // first message gets index 2.
    item.View().index = static_cast<int>(m_items.size());
    if (follows) ScrollToBottom();
}

}  // namespace Orv
