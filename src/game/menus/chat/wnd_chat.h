#pragma once

#include "game/contracts/clans/clan_member.h"
#include "game/contracts/social/i_ui_chat.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Engine {
class Input;
}  // namespace Engine

namespace Orv {

class BKInputPanel;
class ChatPanel;
class IChatControllerCommon;
class ItemChat;

/// The hangar's chat: one panel of lines for each tab, the line to write in, stickers, quotes, the popup on another player's
/// line, and for a clan's leaders the applications to join it as they come.
class WndChat final : public BKController {
public:
    static constexpr int kSendButton = 11;
    static constexpr int kAcceptButton = 18;
    static constexpr int kRefuseButton = 19;
    static constexpr int kStickerButton = 23;
    static constexpr int kClanInfoButton = 33;
    static constexpr int kCloseQuoteButton = 44;
    static constexpr int kPreviousApplication = 71;
    static constexpr int kNextApplication = 72;

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

    /// The applications to the player's clan, none twice.
    const std::vector<ClanMember>& Offers() const { return m_offers; }
    int InviteCurrent() const { return m_inviteCurrent; }
    ChatTab CurrentTab() const { return m_currentTab; }
    /// Ends a drag of the line to write in: for a template that binds one.
    void CeaseInputReplacement();

private:
    void Init() override;
    void OnFrame() override;
    void OnChildClick(const KelViewEventArgs& e) override;
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;
    void OnWindowOpened(KelWindow window) override;
    void OnWindowClosed(KelWindow window) override;

    void TabClicked(int position);
    void OutgoingMessage(const std::string& text);
    void OpenPopup(ItemChat& line);
    void HidePopup();
    void AnswerApplication(bool accept);

    void AddOffers(const std::vector<ClanMember>& members);
    void InviteShow(int position);
    void InviteOpen();
    void InviteDel(int position);
    void InviteClose();
    void NotificationNevMessagesClanChat(int count) const;

    Handle<BKInputPanel> m_input;
    Handle<BKController> m_quoteRect;
    Handle<RectTransform> m_groupChat;
    std::shared_ptr<Template> m_chatPanelPrefab;
    Handle<BKController> m_buttonSmile;
    Handle<BKController> m_invite;
    Handle<BKController> m_inviteL;
    Handle<BKController> m_inviteR;
    Handle<BKController> m_itemNotificationNewMessagesClanChat;
    Handle<BKController> m_inputMouseReceiver;

    std::vector<ChatTab> m_tabs;
    std::string m_lastSended;
    Handle<ItemChat> m_lastSelecteditem;
    Handle<ChatPanel> m_currentPanel;
    ChatTab m_currentTab = ChatTab::Unspecified;
    OrderedMap<ChatTab, Handle<ChatPanel>> m_panels;
    int m_currentPanelRectHeight = 0;
    std::vector<ClanMember> m_offers;
    int m_inviteCurrent = 0;
    float m_posYInputMouseDown = -1;  ///< Canvas units where the pointer went down on the input; -1 when it is up.
    float m_timeInputMouseDown = 0;   ///< Seconds.
    bool m_replaceInputAnimation = false;
    bool m_wasEnabledPopup = false;
    bool m_wasEnabledSmile = false;

    IChatControllerCommon* m_chatControllerCommon = nullptr;
    const Engine::Input* m_inputDevices = nullptr;
};

}  // namespace Orv
