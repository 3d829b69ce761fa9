#pragma once

#include "engine/core/date_time.h"
#include "game/contracts/game_data/i_entity.h"
#include "game/contracts/social/i_ui_chat.h"
#include "game/social/friends/ui_player_info.h"

namespace Orv {

/// One line of a chat.
class ChatItem final : public virtual IUIItem {
public:
    /// `createTime` is in Unix seconds.
    ChatItem(std::shared_ptr<UIPlayerInfo> player, int id, std::string message, int createTime, SharedSprite sticker = nullptr);

    int ID() const override { return m_id; }
    /// The sender's.
    std::string Name() const override { return m_player->NameSImple(); }
    SharedSprite Sprite() const override { return nullptr; }
    Orv::Status Status() const override { return Orv::Status::Locked; }

    const std::shared_ptr<UIPlayerInfo>& Player() const { return m_player; }
    /// The text, or the name of the sticker.
    const std::string& Message() const { return m_message; }
    /// Null for a text.
    const SharedSprite& Sticker() const { return m_sticker; }
    /// In the device's time zone.
    const DateTime& Time() const { return m_time; }

private:
    std::shared_ptr<UIPlayerInfo> m_player;
    int m_id;
    std::string m_message;
    SharedSprite m_sticker;
    DateTime m_time;
};

using IUIChatItem = ChatItem;

/// The lines of one tab, which grow as they come and lose those of a sender who is put on the black list.
class Chat final : public SenderBase, public IUIChat {
public:
    explicit Chat(ChatTab tab, std::string errorMessage = {}) : m_tab(tab), m_errorMessage(std::move(errorMessage)) {}

    ChatTab Tab() const { return m_tab; }
    const std::string& ErrorMessage() const override { return m_errorMessage; }
    void SetErrorMessage(std::string message) override { m_errorMessage = std::move(message); }
    const ChatItems& Items() const override { return m_items; }
    void AddItems(const ChatItems& items) override;
    int RemoveItemsOf(int playerId) override;
    /// Of the last line that came, even if it has been removed since.
    int LastID() const override { return m_lastId; }

private:
    ChatTab m_tab;
    std::string m_errorMessage;
    ChatItems m_items;
    int m_lastId = 0;
};

}  // namespace Orv
