#pragma once

#include <optional>

#include "game/contracts/social/i_ui_chat.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/foundation/bus/message_fields.h"
#include "game/server_link/http/data_key.h"

namespace Orv {

/// What the sticker kits are set up with, after the layout request that names them.
struct SmileGroupSetup {
    ChatTab tab = ChatTab::Unspecified;
    DataKey dataKey{};                ///< Where a sticker is sent.
    std::optional<KelWindow> opener;  ///< The window whose chat asked for them.
};

}  // namespace Orv
