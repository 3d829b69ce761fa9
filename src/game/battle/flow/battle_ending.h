#pragma once

#include "engine/inject/container.h"
#include "game/contracts/battle/battle_result.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/bus/sender.h"

namespace Orv {

class IStatistics;

/// How a battle has come to its end. The game controller sends it as `Message::WinnersPedestal` when the winners go on show.
struct BattleOutcome {
    static constexpr int kDraw = -1;
    static constexpr int kAbandoned = -2;          ///< The local player has left, which is a defeat.
    static constexpr float kAftermathSeconds = 2;  ///< From the decision to the result.

    BattleResult ResultFor(int team) const;
    EndBattleCause CauseFor(int team) const;

    int winningTeam = kDraw;
    bool captured = false;
    bool connectionError = false;
};

/// Announces the local player's result, has the battle controller end the battle, and asks for the end window.
BattleResult ConcludeBattle(const BattleOutcome& outcome, Container& services);
void RequestEndWindow(ISender& sender, BattleResult result, int place, const IStatistics& statistics);

}  // namespace Orv
