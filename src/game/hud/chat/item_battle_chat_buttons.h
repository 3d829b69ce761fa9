#pragma once

#include "game/contracts/social/chat_message.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// The button of one ready phrase.
class ItemChatBattle final : public BKController {
public:
    void Describe(Fields& fields) override;
    /// Has the phrase sent to the team and spoken.
    void Post() const;

private:
    void Init() override { EnableHover(); }
    void OnViewMouseIn() override { View().PlayAnimation(KelAnimationEvent::Select); }
    void OnViewMouseOut() override { View().PlayAnimation(KelAnimationEvent::Deselect); }

    ChatMessage m_kind = ChatMessage::None;
    std::string m_text;
};

/// The ready phrases of the open battle chat. It ends once it has closed.
class ItemBattleChatButtons final : public BKController {
private:
    void OnChildMouseDown(const KelViewEventArgs& e) override;
    void OnViewOpen() override { PlayOnChildren(KelAnimationEvent::Enable); }
    void OnViewClose() override { PlayOnChildren(KelAnimationEvent::Disable); }
    void OnViewAnimationCompleted(KelController& controller, KelAnimationEvent e) override;
    void PlayOnChildren(KelAnimationEvent e) const;
};

}  // namespace Orv
