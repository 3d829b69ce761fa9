#include "game/menus/chat/item_time_separator.h"

#include "game/social/chat/chat.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {
namespace {

/// What a chat's date line is set up with.
struct ItemTimeSeparatorSetup {
    std::shared_ptr<ChatItem> line;
};

}  // namespace

void ItemTimeSeparator::OnSetup(const KelParams& param) {
    m_content = UnpackEvent<ItemTimeSeparatorSetup>(param).line;
    if (m_content) GetWidget("DateText")->SetTextFinal(m_content->Message());
}

}  // namespace Orv
