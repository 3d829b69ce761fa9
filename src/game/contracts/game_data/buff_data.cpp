/*
 * Fills a buff's record from JSON, one key per field, once the base class has been given the same
 * record. Some keys differ from their fields: "percentChange" sets isAppliedByPercents and
 * "buffType" sets buffGroup. The constructor leaves blockBuffs and effectId at their defaults, so
 * they must be filled elsewhere.
 */
#include "game/contracts/game_data/buff_data.h"

#include "game/foundation/json/extract.h"

namespace Orv {

BuffData::BuffData(const Json& record) : ImprovableAbstract(record) {
    Extract(record, "id", id);
    Extract(record, "name", name);
    Extract(record, "description", description);
    Extract(record, "icon", icon);
    Extract(record, "iconHangar", iconHangar);
    Extract(record, "impactType", impactType);
    Extract(record, "visualEffect", visualEffect);
    Extract(record, "percentChange", isAppliedByPercents);
    Extract(record, "notification", showNotification);
    Extract(record, "addParameter", addParameters);
    Extract(record, "isNegative", isNegative);
    Extract(record, "isIndividualProductionOnly", isIndividualProductionsOnly);
    Extract(record, "forShells", isForShells);
    Extract(record, "calcFromBaseSettings", calcFromBaseSettings);
    Extract(record, "isTakePercentFromOwner", isTakePercentFromOwner);
    Extract(record, "buffType", buffGroup);
}

}  // namespace Orv
