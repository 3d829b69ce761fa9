#include "game/menus/bank/kit_reward.h"

#include "game/contracts/profile/i_unit.h"
#include "game/economy/bank/purchasable_item.h"
#include "game/menus/setup_fields.h"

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
    return UnpackParams<KitReward>(params);
}

}  // namespace Orv
