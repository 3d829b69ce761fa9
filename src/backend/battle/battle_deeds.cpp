#include "backend/battle/battle_deeds.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace Backend {
namespace {

/// Far above anything honest; they keep the sums in range.
constexpr double kMaxDamagePerHit = 10'000;
constexpr int kMaxOdometer = 20'000;
constexpr int kSecondsToTakePart = 60;
/// Damage: a little more than the strongest honest play deals in a second, and more than a unit has in one life with all of
/// its buffs.
constexpr double kMostDamagePerSecond = 40;
constexpr double kMostHitPointsOfALife = 300;
static_assert(kMostDamagePerSecond > kStrongDamagePerSecond);
constexpr double kMostKillsPerSecond = 0.18;  ///< A little more than the strongest honest play's kills a second.
static_assert(kMostKillsPerSecond > 1.0 / kStrongSecondsPerKill);
/// Units in a room besides its players: the bots that fill its places.
constexpr int kMostUnitsInARoom = 10;

/// Above what the quickest weapon, the surest aim and the luckiest player do in a second, so that an honest report is never
/// cut, and for what pays only a little above: the strongest honest play kills once in `kStrongSecondsPerKill` seconds, and
/// a base, twelve seconds of standing in it, is taken once or twice in a battle. What a battle's time allows of each deed is its
/// rate times that time, rounded up.
struct DeedRate {
    DeedKind kind;
    double perSecond;
};
constexpr DeedRate kMostPerSecond[] = {
    {DeedKind::Shot, 20},         {DeedKind::Hit, 30},           {DeedKind::Kill, kMostKillsPerSecond},
    {DeedKind::Death, 0.5},       {DeedKind::Capture, 1.0 / 60}, {DeedKind::Defence, 1.0 / 60},
    {DeedKind::UseConsumable, 2}, {DeedKind::Detection, 2},      {DeedKind::SetUnit, 1},
};

}  // namespace

BattleEvent BattleEvent::FromJson(const Json& record) {
    return {.kind = static_cast<DeedKind>(record["type"].AsInt()),
            .unitId = record["unitId"].AsInt(),
            .weaponId = record["coUnitId"].AsInt(),
            .consumableId = record["consumableId"].AsInt(),
            .damage = std::clamp(record["damage"].AsDouble(), 0.0, kMaxDamagePerHit),
            .odometer = std::clamp(record["odometr"].AsInt(), 0, kMaxOdometer),
            .carriesBuffs = record["buffs"].Size() > 0};
}

void BattleDeeds::Bound(const BattleAllowance& allowance) {
    seconds = std::clamp(seconds, 0, allowance.seconds);
    // The time that both the player's client and the server count.
    played = std::clamp(static_cast<double>(seconds) / std::max(allowance.fullSeconds, 1), 0.0, 1.0);
    const bool claimsTheEnd = outcome == BattleOutcome::Victory || outcome == BattleOutcome::Draw;
    if (claimsTheEnd && (!allowance.hasEnded || allowance.seconds < kSecondsToTakePart)) outcome = BattleOutcome::Defeat;
    std::map<DeedKind, int> left;
    for (const auto& [kind, perSecond] : kMostPerSecond) left[kind] = static_cast<int>(std::ceil(perSecond * allowance.seconds));
    if (allowance.kills) left[DeedKind::Kill] = std::min(left[DeedKind::Kill], *allowance.kills);
    if (allowance.killsByPlayer) left[DeedKind::Kill] = std::min(left[DeedKind::Kill], *allowance.killsByPlayer);
    std::erase_if(events, [&](const BattleEvent& event) {
        const auto budget = left.find(event.kind);
        return budget == left.end() || budget->second-- <= 0;
    });

    // Damage goes no further than the battle's time, and where the room was seen, than the lives lost in it and the rest
    // of the units in it could take.
    double damageLeft = kMostDamagePerSecond * allowance.seconds;
    if (allowance.kills) {
        const int units = *allowance.kills + kMostUnitsInARoom + allowance.players.value_or(0);
        damageLeft = std::min(damageLeft, kMostHitPointsOfALife * units);
    }
    for (BattleEvent& event : events) {
        if (event.kind != DeedKind::Hit) continue;
        event.damage = std::min(event.damage, damageLeft);
        damageLeft -= event.damage;
    }
}

int BattleDeeds::Count(DeedKind kind) const {
    return static_cast<int>(std::ranges::count(events, kind, &BattleEvent::kind));
}

double BattleDeeds::Damage() const {
    double damage = 0;
    for (const BattleEvent& event : events) damage += event.kind == DeedKind::Hit ? event.damage : 0;
    return damage;
}

int BattleDeeds::Distance() const {
    int earlierLives = 0;
    int thisLife = 0;
    for (const BattleEvent& event : events) {
        if (event.kind == DeedKind::Hit || event.kind == DeedKind::Shot || event.kind == DeedKind::Death)
            thisLife = event.odometer;
        if (event.kind == DeedKind::Death) earlierLives += std::exchange(thisLife, 0);
    }
    return earlierLives + thisLife;
}

bool BattleDeeds::TookPart() const {
    return IsVictory() || seconds >= kSecondsToTakePart || Damage() > 0;
}

}  // namespace Backend
