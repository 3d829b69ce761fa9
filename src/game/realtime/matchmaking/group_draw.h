#pragma once

#include "game/contracts/game_data/server_options.h"

namespace Orv {

/// What the draw of a matchmaking group knows of the player.
struct PlayerStanding {
    int level = 1;
    int vehicleGroup = 1;
    int topGroup = 1;  ///< The highest among the owned units.
    int battles = 0;   ///< The most that a unit of that group has fought.
};

/// The group whose rooms a player is to look for, and the weights of its bots' behaviours.
struct GroupDraw {
    static constexpr int kSandboxGroup = 100;

    static GroupDraw For(const PlayerStanding& player, const ServerOptions& options);

    int group = 0;
    MatchmakerRule::BotChances botChances;
};

}  // namespace Orv
