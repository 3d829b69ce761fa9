#include "backend/battle/battle_deeds.h"

#include <algorithm>
#include <utility>

namespace Backend {
namespace {

/// Far above anything honest; they keep the sums in range.
constexpr double kMaxDamagePerHit = 10'000;
constexpr int kMaxOdometer = 20'000;
constexpr int kSecondsToTakePart = 60;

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
