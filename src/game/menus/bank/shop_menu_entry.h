#pragma once

#include "game/contracts/economy/donation_type.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {

/// What an entry of the shop's menu is set up with: its section, whether the section is one of gold, and whether it is
/// the open one. The bools travel in that order.
struct ShopMenuEntry {
    DonationType type = DonationType::Actions;
    bool isGolden = false;
    bool isCurrent = false;

    KelParams ToParams() const { return PackEvent(*this); }
    static ShopMenuEntry FromParams(const KelParams& params) { return UnpackEvent<ShopMenuEntry>(params); }
};

}  // namespace Orv
