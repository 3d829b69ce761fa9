/*
 * Writes a line in two forms: by position for the bus, by name for the server.
 */
#include "game/contracts/profile/consumable_line.h"

namespace Orv {

UniversalParams ConsumableLine::ToParameters() const {
    return UniversalParams{consumableId, slotId, count};
}

Json ConsumableLine::ToJson() const {
    return Json::Object({{"consumableId", consumableId}, {"slotId", slotId}, {"count", count}});
}

}  // namespace Orv
