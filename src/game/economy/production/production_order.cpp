/*
 * Turns a production order into the values of a message and back.
 */
#include "game/economy/production/production_order.h"

namespace Orv {

ValueList ProductionOrder::ToValues() const {
    ValueList values{kind, productionId};
    if (unitId) values.emplace_back(*unitId);
    values.emplace_back(key);
    return values;
}

ProductionOrder ProductionOrder::FromParameters(const Parameters& parameters) {
    // Values are found by type and place: ints 7, 42 mean production 7 and unit 42, and a lone 7
    // has no unit.
    return {.kind = parameters.Get<GlobalMapTypeProduct>(),
            .productionId = parameters.Get<int>(0),
            .unitId = parameters.Has<int>(1) ? std::optional(parameters.Get<int>(1)) : std::nullopt,
            .key = parameters.Get<DataKey>()};
}

}  // namespace Orv
