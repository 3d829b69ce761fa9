#pragma once

#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The bank's offers that fill the screen, as `Message::FullScreenSale` and `KelEvent::FullScreenSale` carry them.
struct FullScreenSaleMessage {
    FullScreenSales sales;
};

}  // namespace Orv
