/*
 * Builds chat lines and keeps one tab's list of them, announcing new lines to subscribers and
 * dropping a given sender's on request.
 */
#include "game/social/chat/chat.h"

#include "game/social/chat/incoming_chat_lines.h"

namespace Orv {

ChatItem::ChatItem(std::shared_ptr<UIPlayerInfo> player, int id, std::string message, int createTime, SharedSprite sticker)
    : m_player(std::move(player)),
      m_id(id),
      m_message(std::move(message)),
      m_sticker(std::move(sticker)),
      m_time(DateTime::Local(createTime)) {}

void Chat::AddItems(const ChatItems& items) {
    Event(Message::IncomingChatMessage, Pack(IncomingChatLines{.tab = m_tab, .lines = items}));
    m_items.insert(m_items.end(), items.begin(), items.end());
    // An empty list has no back, so after a removal that emptied it the former id stays.
    if (!m_items.empty()) m_lastId = m_items.back()->ID();
}

int Chat::RemoveItemsOf(int playerId) {
    return static_cast<int>(std::erase_if(m_items, [playerId](const auto& item) { return item->Player()->id == playerId; }));
}

}  // namespace Orv
