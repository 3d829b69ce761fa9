#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/contracts/profile/money.h"
#include "game/ui_framework/core/kel_params.h"

namespace Orv {

struct PurchasableItem;
class IUnitHangar;

/// What one reward of a kit is.
ENUM(KitType, None, Unit, Silver, Gold, Camouflage, Decal, Vip, CoUnit);

/// What a reward of a kit's row is set up with. Its ints travel in the order count, id.
struct KitReward {
    std::shared_ptr<PurchasableItem> kit;
    KitType type = KitType::None;
    int count = 0;                        ///< Rewards in the row.
    IUnitHangar* unit = nullptr;          ///< The soldier of a soldier reward.
    std::optional<int> id;                ///< The soldier, weapon, camouflage or decal; none for VIP time and money.
    std::string title;                    ///< A text key, a name or the amount written out.
    std::optional<CurrencyValue> amount;  ///< Of a reward of money.

    KelParams ToParams() const;
    static KitReward FromParams(const KelParams& params);
};

}  // namespace Orv
