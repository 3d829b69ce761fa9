#pragma once

#include "game/social/chat/chat.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

/// One line of the hangar's chat: the player's own on the right, the others' on the left, a text or a sticker.
class ItemChat final : public BKController {
public:
    void Describe(Fields& fields) override;

    const std::shared_ptr<ChatItem>& Content() const { return m_content; }

    /// Shown instead of the text for a sticker.
    Handle<BKController> sticker;

private:
    void OnSetup(const KelParams& param) override;
    void CreateChatItem(const ChatItem& item);
    void FitText(const ChatItem& item);

    std::shared_ptr<ChatItem> m_content;
    /// Of the background, by the sender's kind.
    std::vector<Color> m_colors2{Color::FromBytes(21, 91, 98), Color::FromBytes(17, 54, 67), Color::FromBytes(96, 41, 45),
                                 Color::FromBytes(52, 47, 17)};
};

}  // namespace Orv
