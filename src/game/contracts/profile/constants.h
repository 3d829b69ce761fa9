#pragma once

/// Fixed numbers of the game.
namespace Orv::Constants {

inline constexpr float MAX_ENTER_ROOM_WAITING = 6.0f;        ///< Seconds.
inline constexpr int MATCHMAKING_SANDBOX_GROUP = 100;        ///< The matchmaking group of low-level players.
inline constexpr int MATCHMAKING_SANDBOX_VEHICLE_GROUP = 1;  ///< The vehicle group that the sandbox applies to.
inline constexpr int BONUS_START_PRICE = 1;
inline constexpr float NEWBIE_DAMAGE_RATIO = 0.5f;
inline constexpr float CRIT_DAMAGE_RATIO = 1.31f;
inline constexpr float NORM_DAMAGE_RATIO = 0.71f;
inline constexpr float RANDOM_DAMAGE_RATIO_LOWER_BOUND = 0.9f;
inline constexpr float RANDOM_DAMAGE_RATIO_UPPER_BOUND = 1.1f;
inline constexpr float BONUS_PRICE_INCREASE_RATIO = 2;
inline constexpr float PROLONG_PRICE_INCREASE_RATIO = 2;
inline constexpr int NEWBIE_BATTLES_AMOUNT = 5;
inline constexpr int NEWBIE_VEHICLE_ID = 1;

}  // namespace Orv::Constants
