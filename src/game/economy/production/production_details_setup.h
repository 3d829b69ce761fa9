#pragma once

#include <memory>

#include "game/economy/production/ui_view_details_production.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// What the production's details box is set up with, as `KelEvent::GlobalMessageBox` carries it.
struct ProductionDetailsSetup {
    std::shared_ptr<UiViewDetailsProduction> details;
};

}  // namespace Orv
