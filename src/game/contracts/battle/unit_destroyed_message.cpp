/*
 * Packs a fallen unit's news into a bag whose tail varies, and reads it back. Killer and victim
 * keep their places even when null, because an empty value stands in.
 */
#include "game/contracts/battle/unit_destroyed_message.h"

#include "game/contracts/vehicles/i_unit_behaviour.h"

namespace Orv {
namespace {

constexpr std::string_view kRevengeMark = "Revenge";

}  // namespace

Parameters UnitDestroyedMessage::ToParameters() const {
    ValueList values{killer ? Value(*killer) : Value(), victim ? Value(*victim) : Value(), killerTeam};
    if (isRevenge) values.emplace_back(kRevengeMark);
    // The weapon's id travels only together with a shell type; without one it is dropped.
    if (shellType) values.insert(values.end(), {*shellType, universalId});
    return Parameters(std::move(values));
}

UnitDestroyedMessage UnitDestroyedMessage::FromParameters(const Parameters& parameters) {
    auto destroyed = Unpack<UnitDestroyedMessage>(parameters);
    destroyed.isRevenge = parameters.Get<std::string>() == kRevengeMark;
    return destroyed;
}

}  // namespace Orv
