#pragma once

#include <string>

#include "game/contracts/social/i_ui_chat.h"
#include "game/server_link/http/data_key.h"
#include "game/ui_layer/widgets/bk_input.h"

namespace Orv {

/// What a chat's input line is set up with: the channel and its tab.
struct ChatInputSetup {
    IUIChat* chat = nullptr;
    ChatTab tab = ChatTab::Unspecified;
};

/// The line under a chat, with its buttons for sending and for stickers. In the hangar it is set up with the channel and its tab
/// whenever the tab changes.
class BKInputPanel final : public BKInput {
public:
    static constexpr int kSendButton = 11;
    static constexpr int kSmileButton = 22;
    static constexpr float kBattleCooldown = 3;  ///< Seconds.

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void KelEventHandler(KelEvent e, const KelParams& param) override;

private:
    void OnSetup(const KelParams& param) override;
    void Init() override;
    void OnChildClick(const KelViewEventArgs& e) override;

    void ViewInputAnyType();
    void ShowStickerCooldown();
    void BlockAndroidSmile(const std::string& text) const;
    void OutgoingMessage(std::string text);
    void OnStickerSent();
    void CoolDownButton(KelController& button, float seconds, float startFill = 1);

    Engine::World* m_world = nullptr;     ///< Keeps the pauses, so that they outlive the chat's panels, which are made anew.
    Handle<KelController> m_buttonSmile;  ///< The battle's panel has none.
    Handle<KelController> m_buttonSend;
    Handle<Image> m_darkSprite;
    KelWindow m_window = KelWindow::None;
    DataKey m_dataKey = DataKey::SetChatMessage;

    Handle<IUIChat> m_currentPanel;
    ChatTab m_currentTab = ChatTab::Unspecified;
    int m_currentTween = kNone;
    std::string m_lastSended;
    bool m_windowSends = false;  ///< Its window sends for it, on the Return key and on the send button.
};

}  // namespace Orv
