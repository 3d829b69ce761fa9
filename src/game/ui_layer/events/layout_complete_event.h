#pragma once

#include "game/contracts/ui_layer/page.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A page whose windows have all been set up, as `KelEvent::LayoutComplete` carries it.
struct LayoutCompleteEvent {
    BKPage page{};
};

}  // namespace Orv
