#pragma once

#include "game/foundation/prelude.h"

namespace Orv {

/// How a battle ended for the local player.
ENUM(BattleResult, None, Draw, Victory, Defeat);

/// Why a battle ended.
ENUM(EndBattleCause, Timeouted, Manually, Inactivity, ApplicationPaused, AlreadyInBattle, FinishedTutorial, TeamDefeated,
     AllTanksDestroyed, BaseWasCaptured, ConnectionLost);

/// What the end-of-battle window shows. Messages carry it in a `Box`.
struct EndBattle {
    BattleResult battleResult = BattleResult::None;
    int place = 0;
    int exp = 0;  ///< The damage dealt.
    int kills = 0;
};

using IUIEndBattle = EndBattle;

}  // namespace Orv
