#pragma once

#include "game/contracts/economy/donation_type.h"
#include "game/menus/setup_fields.h"

namespace Orv {

/// What an entry of the shop's menu is set up with: its section, whether the section is one of gold, and whether it is
/// the open one. The bools travel in that order.
struct ShopMenuEntry {
    DonationType type = DonationType::Actions;
    bool isGolden = false;
    bool isCurrent = false;

    KelParams ToParams() const { return PackParams(*this); }
    static ShopMenuEntry FromParams(const KelParams& params) { return UnpackParams<ShopMenuEntry>(params); }
};

}  // namespace Orv
