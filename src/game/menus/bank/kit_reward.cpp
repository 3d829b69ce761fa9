/*
 * Converts a kit reward to event parameters and back by handing the whole struct to the generic
 * field helpers.
 */
#include "game/menus/bank/kit_reward.h"

#include "game/contracts/profile/i_unit.h"
#include "game/economy/bank/purchasable_item.h"
#include "game/ui_framework/core/kel_event_fields.h"

namespace Orv {

KelParams KitReward::ToParams() const {
    return PackEvent(*this);
}

KitReward KitReward::FromParams(const KelParams& params) {
    return UnpackEvent<KitReward>(params);
}

}  // namespace Orv
