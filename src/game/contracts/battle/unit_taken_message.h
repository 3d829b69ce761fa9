#pragma once

#include <memory>
#include <string>

#include "game/contracts/game_data/i_entity.h"
#include "game/contracts/profile/i_unit.h"
#include "game/foundation/bus/parameters.h"

namespace Orv {

/// The local player's unit that has come into the battle, which the game manager tells everybody as
/// `Message::UnitBattleGot`.
struct UnitTakenMessage {
    std::string nickname;  ///< The local player's.
    IUnitBattle* unit = nullptr;
    SharedSprite sprite;  ///< The unit's picture.
    int team = -1;        ///< The local player's team.
    Orv::UnitClass unitClass{};
    int unitId = -1;

    /// The bag, in the order that the bus's readers expect.
    Parameters ToParameters() const;
    /// Read by hand: a bag without the team or the unit's id reads them as -1, where `Unpack` would give 0.
    static UnitTakenMessage FromParameters(const Parameters& parameters);
};

}  // namespace Orv
