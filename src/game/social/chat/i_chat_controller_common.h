#pragma once

#include "game/contracts/social/i_ui_chat.h"

namespace Orv {

class SmileKit;

/// The hangar's chat. It takes `DataRequest` [UI, SetChatMessage, tab, text], `ChatTab` [tab] and `BuyStickerKit` [int position].
class IChatControllerCommon : public virtual ISender, public virtual ISubscriber {
public:
    using Models = OrderedMap<ChatTab, std::shared_ptr<IUIChat>>;

    virtual std::span<const ChatTab> Tabs() const = 0;
    virtual const std::vector<std::shared_ptr<SmileKit>>& SmileKits() const = 0;
    /// Asking for the tabs opens the chat: the server is polled from then on, until the chat's window closes.
    virtual const Models& Chat() = 0;
    virtual int CountNewClanMessages() const = 0;
};

}  // namespace Orv
