#include "game/contracts/battle/unit_destroyed_message.h"

#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {
namespace {

constexpr std::string_view kRevengeMark = "Revenge";

}  // namespace

Parameters UnitDestroyedMessage::ToParameters() const {
    ValueList values{killer ? Value(*killer) : Value(), victim ? Value(*victim) : Value(), killerTeam};
    if (isRevenge) values.emplace_back(kRevengeMark);
    if (shellType) values.insert(values.end(), {*shellType, universalId});
    return Parameters(std::move(values));
}

UnitDestroyedMessage UnitDestroyedMessage::FromParameters(const Parameters& parameters) {
    return {.killer = parameters.Get<IUnitBehaviour>(0),
            .victim = parameters.Get<IUnitBehaviour>(1),
            .killerTeam = parameters.Has<int>(0) ? parameters.Get<int>(0) : -1,
            .isRevenge = parameters.Get<std::string>() == kRevengeMark,
            .shellType = parameters.Has<ShellType>() ? std::optional(parameters.Get<ShellType>()) : std::nullopt,
            .universalId = parameters.Has<int>(1) ? parameters.Get<int>(1) : -1};
}

}  // namespace Orv
