#include "game/menus/bank/kit_reward.h"

#include "game/contracts/profile/i_unit.h"
#include "game/economy/bank/purchasable_item.h"

namespace Orv {

KelParams KitReward::ToParams() const {
    ValueList values{kit, type, count};
    if (unit) values.emplace_back(*unit);
    if (id) values.emplace_back(*id);
    if (amount) values.emplace_back(Box(*amount));
    values.emplace_back(title);
    return KelParams(values);
}

KitReward KitReward::FromParams(const KelParams& params) {
    const auto ints = params.GetList<int>();
    return {.kit = params.Get<std::shared_ptr<PurchasableItem>>(),
            .type = params.Get<KitType>(),
            .count = ints.empty() ? 0 : ints[0],
            .id = ints.size() > 1 ? std::optional(ints[1]) : std::nullopt,
            .title = params.Get<std::string>(0),
            .amount = params.Contains<CurrencyValue>() ? std::optional(params.Get<CurrencyValue>()) : std::nullopt};
}

}  // namespace Orv
