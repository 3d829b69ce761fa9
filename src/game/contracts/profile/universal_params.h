#pragma once

#include "game/foundation/bus/parameters.h"

namespace Orv {

/// One line of a store action, such as [consumable id, slot id, count]. Lines travel as a `std::vector<UniversalParams>`.
class UniversalParams : public Parameters {
public:
    using Parameters::Parameters;

    Json ToConsumableJson() const {
        return Json::Object({{"consumableId", Get<int>(0)}, {"slotId", Get<int>(1)}, {"count", Get<int>(2)}});
    }
};

}  // namespace Orv
