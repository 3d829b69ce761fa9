#pragma once

#include <optional>

#include "game/contracts/game_data/kinds.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

class IUnitBehaviour;

/// A unit that has fallen, which the game controller tells its subscribers as `Message::Destroy`. A unit that fell by
/// itself or to a killer who has left names itself as the killer, and the news has no weapon.
struct UnitDestroyedMessage {
    IUnitBehaviour* killer = nullptr;
    IUnitBehaviour* victim = nullptr;
    int killerTeam = -1;
    bool isRevenge = false;              ///< The local player killed the one who last killed them.
    std::optional<ShellType> shellType;  ///< What killed.
    int universalId = -1;                ///< The weapon or device that killed; -1 is none.

    /// An absent team or weapon reads as -1.
    static constexpr bool kAbsentKeepsInitializer = true;

    /// The bag, in the order that the bus's readers expect.
    Parameters ToParameters() const;
    /// Read by hand for the revenge, which travels as a mark, a text that is there or not, and no field reads as a flag.
    static UnitDestroyedMessage FromParameters(const Parameters& parameters);
};

}  // namespace Orv
