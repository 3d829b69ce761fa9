/*
 * Shows the date that the item carries as its message; the text arrives localized, so nothing is
 * formatted here.
 */
#include "game/menus/chat/item_time_separator.h"

#include "game/menus/chat/chat_line_setup.h"
#include "game/social/chat/chat.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {

void ItemTimeSeparator::OnSetup(const KelParams& param) {
    m_content = UnpackEvent<ChatLineSetup>(param).line;
    if (m_content) GetWidget("DateText")->SetTextFinal(m_content->Message());
}

}  // namespace Orv
