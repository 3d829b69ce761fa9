#pragma once

#include <memory>
#include <optional>

#include "game/contracts/economy/i_ui_bank_item.h"
#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// What the kit window is set up with: the kit that it offers.
struct WndKitSetup {
    std::shared_ptr<IUIBankItem> kit;
};

/// What the full-screen sale is set up with; none opens the last one again.
struct WndFullScreenSaleSetup {
    std::shared_ptr<IUIFullScreenSale> offer;
};

/// What the tree and the storage pages are set up with when the store opens them for a unit: the unit that the bottom panel
/// picks, and its faction.
struct UnitPageSetup {
    std::optional<int> unitId;
    std::optional<GameFaction> bloc;
};

}  // namespace Orv
