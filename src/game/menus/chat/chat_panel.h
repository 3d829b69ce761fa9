#pragma once

#include "game/contracts/social/i_ui_chat.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class ScrollView;
struct DateTime;
}  // namespace Engine

namespace Orv {

/// The lines of one chat tab: the player's own on the right, the others on the left, and the date wherever the day changes.
/// It keeps to the newest line while the player reads there, drops the lines of whoever the player puts on the black list,
/// and on a clan tab that the player cannot use it shows why instead.
class ChatPanel final : public BKController, public virtual ISubscriber {
public:
    void Describe(Fields& fields) override;
    void Reaction(Message message, const Parameters& parameters) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    /// With `lock` the loading sign shows until the first lines come.
    void SetChat(const std::shared_ptr<IUIChat>& chat, ChatTab tab, bool lock);
    const std::shared_ptr<IUIChat>& Chat() const { return m_chat; }
    ChatTab Tab() const { return m_tab; }
    ScrollView& Scroll() const { return *m_scroll; }
    void ScrollToBottom() const;
    /// Lines and date lines, in their order.
    const List& Items() const { return m_items; }

    /// The date line's text: the month and the day, as the UI's language writes them.
    static std::string DateText(const DateTime& day);

private:
    void Init() override;
    void Teardown() override;
    void BuildChatContent(const ChatItems& lines);
    void AddMessage(const std::shared_ptr<ChatItem>& line);
    /// The last line shown, not counting date lines; null when there is none.
    const ChatItem* LastLine() const;

    int m_maximumItems = 50;
    Handle<BKController> m_scrollBar;
    Handle<BKController> m_button;
    Handle<BKController> m_locker;
    Handle<RectTransform> m_content;
    Handle<ScrollView> m_scroll;
    List m_items;
    std::shared_ptr<IUIChat> m_chat;
    ChatTab m_tab = ChatTab::Unspecified;
    bool m_loadingHistory = true;
};

}  // namespace Orv
