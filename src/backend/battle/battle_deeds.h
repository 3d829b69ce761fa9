#pragma once

#include <optional>
#include <vector>

#include "backend/server/player.h"

namespace Backend {

/// How a battle ended for the player, by the client's numbers.
enum class BattleOutcome { None = 0, Draw = 1, Victory = 2, Defeat = 3 };

/// The kinds of battle event that count for something, by the client's numbers.
enum class DeedKind {
    Shot = 1,
    Hit = 2,
    Capture = 3,
    Defence = 4,
    SetUnit = 6,
    Kill = 7,
    Death = 8,
    UseConsumable = 9,
    Detection = 11
};

/// The strongest honest play, from the best of the seeded battles: a kill once in this many seconds, and this much damage in
/// each second. A battle's ceilings stand a little above it, and the hour's and the day's pay is held to it.
inline constexpr int kStrongSecondsPerKill = 6;
inline constexpr double kStrongDamagePerSecond = 33;  ///< Hit points.

/// One thing that a player's unit did.
struct BattleEvent {
    DeedKind kind{};
    int unitId = 0;
    int weaponId = 0;
    int consumableId = 0;
    double damage = 0;  ///< Hit points.
    int odometer = 0;   ///< Of the unit's present life.
    bool carriesBuffs = false;

    static BattleEvent FromJson(const Json& record);
};

/// What the server knows of a battle by itself. A battle that it knows nothing of allows nothing.
struct BattleAllowance {
    int seconds = 0;           ///< Between its start and its end, by the server's clock, and in its room where that was seen.
    int fullSeconds = 1;       ///< That a whole battle lasts, and is paid in full for.
    bool hasEnded = false;     ///< By its room's timer or its master's word: nobody won a battle that was left.
    std::optional<int> kills;  ///< Of units in its room while it lasted, where the room was seen.
    std::optional<int> killsByPlayer;  ///< Of those, the ones that the room saw the player make.
    std::optional<int> players;        ///< Who entered its room, where the room was seen.
};

/// All that a player reported of one battle.
struct BattleDeeds {
    BattleOutcome outcome = BattleOutcome::None;
    int seconds = 0;
    std::vector<BattleEvent> events;
    double played = 1;  ///< The share of a whole battle that it lasted, from 0 to 1.

    int Count(DeedKind kind) const;
    double Damage() const;
    int Distance() const;
    bool IsVictory() const { return outcome == BattleOutcome::Victory; }
    /// Keeps no more time and deeds than the battle allows, dropping the later ones, and no outcome better than a defeat for a
    /// battle that did not end or that was over sooner than a battle can be.
    void Bound(const BattleAllowance& allowance);
    /// False for a player who left before doing anything: entering and quitting moves neither the rating nor the tasks.
    bool TookPart() const;
};

}  // namespace Backend
