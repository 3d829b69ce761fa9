#include "game/menus/chat/item_time_separator.h"

#include "game/social/chat/chat.h"

namespace Orv {

void ItemTimeSeparator::OnSetup(const KelParams& param) {
    m_content = param.Get<std::shared_ptr<ChatItem>>();
    if (m_content) GetWidget("DateText")->SetTextFinal(m_content->Message());
}

}  // namespace Orv
