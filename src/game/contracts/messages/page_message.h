#pragma once

#include "game/contracts/ui_layer/page.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// The page that the screens turned to and the one before it, as `Message::Page` and `KelEvent::Page` carry it.
struct PageMessage {
    BKPage page = BKPage::Hangar;
    BKPage previous = BKPage::Hangar;  ///< The page that was shown before.
};

}  // namespace Orv
