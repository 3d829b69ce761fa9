#include "game/contracts/profile/consumable_line.h"

namespace Orv {

UniversalParams ConsumableLine::ToParameters() const {
    return UniversalParams{consumableId, slotId, count};
}

ConsumableLine ConsumableLine::FromParameters(const Parameters& line) {
    return {.consumableId = line.Get<int>(0), .slotId = line.Get<int>(1), .count = line.Get<int>(2)};
}

Json ConsumableLine::ToJson() const {
    return Json::Object({{"consumableId", consumableId}, {"slotId", slotId}, {"count", count}});
}

}  // namespace Orv
