#pragma once

#include <memory>
#include <string>

#include "game/contracts/game_data/i_entity.h"
#include "game/contracts/profile/i_unit.h"
#include "game/foundation/bus/message_fields.h"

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

    /// A bag without the team or the unit's id reads them as -1.
    static constexpr bool kAbsentKeepsInitializer = true;

    /// The bag, in the order that the bus's readers expect. Read it with `Unpack`.
    Parameters ToParameters() const;
};

}  // namespace Orv
