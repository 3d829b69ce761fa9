#include "game/menus/chat/item_time_separator.h"

#include "game/menus/setup_fields.h"
#include "game/social/chat/chat.h"

namespace Orv {
namespace {

/// What a chat's date line is set up with.
struct ItemTimeSeparatorSetup {
    std::shared_ptr<ChatItem> line;
};

}  // namespace

void ItemTimeSeparator::OnSetup(const KelParams& param) {
    m_content = UnpackParams<ItemTimeSeparatorSetup>(param).line;
    if (m_content) GetWidget("DateText")->SetTextFinal(m_content->Message());
}

}  // namespace Orv
