/*
 * Reads the server's answers to the chat's requests and puts their lines into the models. OnAnswer
 * first releases the polling, then sends a successful answer to the reader for its key. ReadRooms
 * and ReadClanRoom both show a ban and pass lines to AddLines, which keeps the new ones and builds
 * them with ReadLine. ReadClanCheck only updates the count of clan news.
 */
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/clan_member_offer.h"
#include "game/contracts/ui_layer/ui_sprites.h"
#include "game/server_link/http/data_exchange.h"
#include "game/social/chat/chat.h"
#include "game/social/chat/chat_controller_common.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_debug.h"
#include "game/ui_framework/tools/kel_format.h"

namespace Orv {

void ChatControllerCommon::OnAnswer(const Parameters& response) {
    const DataResponse answer = DataResponse::FromParameters(response);
    const DataKey key = answer.key;
    const bool isForRooms = key == DataKey::GetChatMessages || key == DataKey::SetChatMessage;
    const bool isForClan = key == DataKey::GetClanChatMessages || key == DataKey::SetClanChatMessage;
    if (key == DataKey::GetChatMessages) m_friendsManager->GetFriendsRequest();
    // Has to come before the success test: if a failed answer left the flag up, UpdateRoutine
    // would not poll again.
    if (isForRooms || isForClan) m_inProcess = false;
    if (!answer.success) return;

    if (isForRooms) ReadRooms(AnswerOf(response));
    if (isForClan) ReadClanRoom(AnswerOf(response));
    if (key == DataKey::CheckForNewMessagesChat) ReadClanCheck(AnswerOf(response));
}

void ChatControllerCommon::ReadRooms(const JsonPrefs& answer) {
    // Shown first, so that an answer without "messages" can still report a ban.
    ShowBan(answer);
    if (!answer.Contains("messages")) return KelDebug::Log(KelDebug::Source::Logic, "allMessages is null");
    for (const auto& [name, room] : answer.ValueObjectDict("messages")) {
        if (const auto tab = ParseEnum<ChatTab>(name, true)) AddLines(*tab, room["messages"]);
    }
}

void ChatControllerCommon::ReadClanRoom(const JsonPrefs& answer) {
    ShowBan(answer);
    // An answer that arrives after the window has closed must not mark its lines as seen.
    if (!IsOpen()) return;
    std::vector<ClanMember> applicants;
    for (const Json& request : answer.ValueObjectList("requests")) {
        applicants.emplace_back(request);
        Event(Message::ClanMemberOffer, Pack(ClanMemberOfferMessage{.members = applicants}));
    }
    // The stored id only rises, so the lines may come in any order.
    for (const Json& line : answer.ValueObjectList("messages")) SetIdLastChatClanMessage(ExtractOrDefault(line, "messageId", 0));
    AddLines(ChatTab::Clan, answer.Value("messages"));
}

void ChatControllerCommon::ReadClanCheck(const JsonPrefs& answer) {
    // An answer that comes after the player has turned to the clan's room would bring back the
    // count that ChangeTab has just cleared.
    if (m_currentChatTab == ChatTab::Clan || (!answer.Contains("count") && !answer.Contains("countRequests"))) return;
    const int newLines = answer.ValueInt("count");
    // New lines go before requests and the two are not added up: 3 lines and 2 requests give 3,
    // while 0 and 2 give 2.
    SetCountNewClanMessages(newLines != 0 ? newLines : answer.ValueInt("countRequests"));
}

void ChatControllerCommon::ShowBan(const JsonPrefs& answer) {
    // "ban" is the moment when the ban ends, on the same clock: an end at 10600 with the clock at
    // 10000 leaves 600 seconds, and a moment already reached shows nothing.
    const std::int64_t remaining = answer.ValueLong("ban") - static_cast<std::int64_t>(IGameData::CorrectedCurrentTimeStamp());
    if (remaining <= 0) return;
    // Capped at the largest int before the cast, so a very long ban does not turn into a wrong or
    // negative time.
    const int seconds = static_cast<int>(std::min<std::int64_t>(remaining, std::numeric_limits<int>::max()));
    const std::string text =
        m_localization->Localize("UI_MB_Ban_Text") + " " + KelTools::GetTimeString(seconds, 4, false, false, true);
    Event(Message::LayoutRequest,
          LayoutOf(KelWindow::MessageBox, MessageBoxMessage{.title = "UI_MB_BannedMsg", .text = text, .accept = "UI_OK"}));
}

void ChatControllerCommon::AddLines(ChatTab tab, const Json& lines) {
    const auto model = m_chat.ValueOr(tab, nullptr);
    // There is no model once the chat has closed, and the lines are then dropped.
    if (!model || !lines.IsArray()) return;
    ChatItems items;
    for (const Json& line : lines.Items()) {
        // A text that is sent while a poll travels brings the same lines again.
        const int id = ExtractOrDefault(line, "messageId", 0);
        // With 5, 6 and 7 in the model, an answer with 7 and 8 adds only 8.
        if (std::ranges::count(model->Items(), id, &ChatItem::ID) == 0) items.push_back(ReadLine(line));
    }
    model->AddItems(items);
}

std::shared_ptr<ChatItem> ChatControllerCommon::ReadLine(const Json& line) const {
    const auto sender = ReadPlayerInfo(line, *m_profile, m_friendsManager);
    if (ExtractOrDefault(line, "isModerator", false)) sender->type = ChatUserType::Moderator;
    // Tested after the moderator mark, so a moderator's own lines show as Me.
    if (sender->isMe) sender->type = ChatUserType::Me;
    Extract(line, "clanName", sender->clanName);
    Extract(line, "clanImage", sender->clanImage);
    Extract(line, "clanId", sender->clanID);

    const std::string text = ExtractOrDefault(line, "message", "");
    // A text that is the name of a sprite is a sticker: it gets its picture and keeps the text.
    // Other lines have a null sprite.
    return std::make_shared<ChatItem>(sender, ExtractOrDefault(line, "messageId", 0), text,
                                      ExtractOrDefault(line, "createTime", 0), HasSprite(text) ? LoadSprite(text) : nullptr);
}

}  // namespace Orv
