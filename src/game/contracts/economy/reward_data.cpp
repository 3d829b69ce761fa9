/*
 * Fills a reward from its JSON record; only a `LastBattleExtraValue` goes on to the calculated
 * silver and exp, so other types keep both at 0.
 */
#include "game/contracts/economy/reward_data.h"

#include "game/foundation/json/extract.h"

namespace Orv {

RewardData::RewardData(const Json& record) {
    Extract(record, "id", id);
    Extract(record, "type", type);
    Extract(record, "entity", currency);
    Extract(record, "value", value);
    Extract(record, "coUnitId", coUnit);
    if (type != RewardType::LastBattleExtraValue) return;
    Extract(record["calculated"], "silver", calculatedSilver);
    Extract(record["calculated"], "exp", calculatedExp);
}

}  // namespace Orv
