#pragma once

#include <optional>

#include "engine/core/json.h"
#include "game/contracts/profile/profile_state.h"
#include "game/foundation/bus/parameters.h"

namespace Orv {

/// The server's profile as the profile hands it on: its own parts read it by name, and the bus carries it as a
/// `ServerDataType::ProfileData` bag.
struct ProfileDataMessage {
    /// The values that follow the trees, in their order.
    struct Tail {
        int dailyBonusIndex = 0;
        bool dailyBonusIsObtained = false;
        int currentVehicle = 0;
        std::optional<int> blocId;  ///< Left out by a server that knows no side of the player's.
    };

    std::optional<Json> units;    ///< Soldiers by id; none in a battle that began before the profile came.
    std::optional<Json> coUnits;  ///< Weapons by id; none in a battle, which goes on with the loadout that it began with.
    std::optional<Json> presets;  ///< Loadouts; none in a battle.
    std::optional<Json> weeklyAwards;
    std::optional<Json> dailyChainActions;  ///< The player's progress along the daily chains.
    int dailyBonusIndex = 0;
    bool dailyBonusIsObtained = false;
    int currentVehicle = 0;
    int blocId = ProfileState::kNoBloc;  ///< A `GameFaction`.

    /// The bag, in the order that the bus's readers expect.
    Parameters ToParameters() const;
    /// Reads a bag that another sender made in that order.
    static ProfileDataMessage FromParameters(const Parameters& parameters);
};

}  // namespace Orv
