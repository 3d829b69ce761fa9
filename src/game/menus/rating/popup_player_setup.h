#pragma once

#include <memory>

#include "game/foundation/bus/message_fields.h"
#include "game/menus/chat/item_chat.h"
#include "game/menus/rating/popup_type.h"
#include "game/social/friends/ui_player_info.h"
#include "game/ui_layer/widgets/bk_input.h"

namespace Orv {

/// What the player's popup is set up with, as `KelEvent::PlayerClicked` carries it: its kind, and the player of another's
/// card or the chat line and the input panel.
struct WndPopupPlayerSetup {
    PopupType type = PopupType::None;
    std::shared_ptr<UIPlayerInfo> player;
    ItemChat* line = nullptr;
    BKInput* input = nullptr;
};

}  // namespace Orv
