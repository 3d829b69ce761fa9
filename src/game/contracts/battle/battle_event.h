#pragma once

#include "engine/core/json.h"
#include "engine/core/object.h"
#include "game/contracts/battle/statistic_parameter.h"
#include "game/foundation/prelude.h"

namespace Orv {

class StatisticItem;

/// The kinds of record that a battle sends to the game server.
ENUM(BattleEventType, None, Shot, Hit, Capture, Defence, Distance, SetUnit, Kill, Death, UseConsumable, Crit, Detection,
     TeamChange, MasterChange, BattlePause, RespawnUnit, BeforeSetUnit, OfflineBattle, ApplyBuffs);

/// One deed of the local player, as the game server is told of it.
struct BattleEvent final : virtual Object {
    BattleEvent(const StatisticItem& item, BattleEventType type);

    /// Whether records of the kind can be made at all.
    static bool Exists(BattleEventType type);
    /// `None` for a parameter that the server is not told of.
    static BattleEventType TypeOf(StatisticParameter parameter);

    BattleEventType type;
    StatisticParameter parameter;
    int time;    ///< Whole seconds of game time.
    int unitId;  ///< -1 for none.
    Json data;   ///< The record as it is sent.
};

}  // namespace Orv
