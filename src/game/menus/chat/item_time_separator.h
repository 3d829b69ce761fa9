#pragma once

#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

class ChatItem;

/// The date between the chat messages of two days.
class ItemTimeSeparator final : public BKController {
public:
    const std::shared_ptr<ChatItem>& Content() const { return m_content; }

private:
    void OnSetup(const KelParams& param) override;

    std::shared_ptr<ChatItem> m_content;
};

}  // namespace Orv
