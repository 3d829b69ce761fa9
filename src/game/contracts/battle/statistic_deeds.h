#pragma once

#include <optional>
#include <vector>

#include "game/contracts/battle/statistic_parameter.h"
#include "game/foundation/bus/message_fields.h"

namespace Orv {

/// A deed of the local player in battle, as `Message::StatisticUpdate` carries it: the kind first, then what every kind
/// tells. The kinds that tell more have their own records below, which begin the same way.
struct StatisticDeed {
    StatisticParameter parameter{};
    int unitId = 0;
    int figure = 0;   ///< What a crit (its victim's unit), a gain of experience (its amount) or a capture (its buff) adds.
    float value = 0;  ///< In the parameter's own unit.
};

/// A hit that the local player's unit dealt.
struct DamageDeed {
    StatisticParameter parameter = StatisticParameter::Damage;
    int unitId = 0;  ///< The local player's unit.
    int victimUnitId = 0;
    float damage = 0;  ///< Hit points.
    int ammunitionId = -1;
    int victimPlayerId = 0;  ///< The victim's profile id; minus its id for a bot.
    int weaponId = 0;        ///< The attacker's weapon in hand; 0 for none.
    std::vector<int> victimDebuffs;
    std::vector<int> attackerDebuffs;
    std::vector<int> victimBuffs;
};

/// A kill by the local player.
struct KillDeed {
    StatisticParameter parameter = StatisticParameter::Kills;
    int unitId = 0;    ///< The local player's unit.
    int playerId = 0;  ///< The local player's profile id.
    int victimUnitId = 0;
    int victimPlayerId = 0;  ///< The victim's profile id; minus its id for a bot.
    int count = 1;           ///< Kills told at once.
};

/// A shot that the local player's soldier fired.
struct ShotDeed {
    StatisticParameter parameter = StatisticParameter::Shots;
    int unitId = 0;
    int ammunitionId = -1;  ///< -1 for none.
    int damage = 0;         ///< Hit points that the shot may deal.
    int weaponId = 0;
    std::optional<std::vector<int>> ammunitionBuffs;  ///< Left out when no ammunition is loaded.
};

/// The death of the local player's unit.
struct DeathDeed {
    StatisticParameter parameter = StatisticParameter::Deaths;
    int unitId = 0;
    int weaponId = -1;           ///< The soldier's weapon in hand; -1 for a vehicle.
    std::optional<float> count;  ///< One death, as the vehicle tells it; the soldier leaves it out.
};

}  // namespace Orv
