#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

class ChatItem;

/// The rooms of the hangar's chat.
ENUM(ChatTab, Unspecified, Country, Region, City, Clan, Private, Friends);

using ChatItems = std::vector<std::shared_ptr<ChatItem>>;

/// One tab of the chat. It sends `IncomingChatMessage` [tab, `ChatItems`] before it takes new lines in.
class IUIChat : public virtual ISender {
public:
    /// Why the tab cannot be used; empty when it can.
    virtual const std::string& ErrorMessage() const = 0;
    virtual void SetErrorMessage(std::string message) = 0;
    /// In the order of their arrival.
    virtual const ChatItems& Items() const = 0;
    virtual void AddItems(const ChatItems& items) = 0;
    /// Forgets the lines of one sender, as for a player who was put on the black list. Gives how many there were.
    virtual int RemoveItemsOf(int playerId) = 0;
    /// The id of the last line; 0 before the first.
    virtual int LastID() const = 0;
    bool FirstReseived() const { return !Items().empty(); }
};

}  // namespace Orv
