/*
 * Moves the caller's daily tasks forward after a battle. The battle is first reduced to a number
 * of steps for each action name; each task then looks up its own action there, and its new
 * progress is written straight into the profile.
 */
#include "backend/battle/task_progress.h"

#include <algorithm>
#include <functional>

#include "backend/battle/consumable_price.h"

namespace Backend {
namespace {

// The kind is tested first, so `counts` runs only on events of that kind, and no price is looked
// up for the rest.
int CountIf(const BattleDeeds& deeds, DeedKind kind, const std::function<bool(const BattleEvent&)>& counts) {
    return static_cast<int>(
        std::ranges::count_if(deeds.events, [&](const auto& event) { return event.kind == kind && counts(event); }));
}

/// How far the battle takes a task of each action.
OrderedMap<std::string, int> StepsByAction(const Call& call, const BattleDeeds& deeds) {
    const auto withAmmunition = [&](DeedKind kind, std::string_view currency) {
        return CountIf(deeds, kind,
                       [&](const auto& event) { return PriceOfConsumable(call, event.consumableId).currency == currency; });
    };
    // Conditions that hold or fail become 1 or 0 steps, so one battle adds at most one win,
    // whatever happened in it.
    return {
        {"Play", deeds.TookPart()},
        {"Win", deeds.IsVictory()},
        {"WinCapture", deeds.IsVictory() && deeds.Count(DeedKind::Capture) > 0},
        {"WinNotDie", deeds.IsVictory() && deeds.Count(DeedKind::Death) == 0},
        {"Move", deeds.Distance()},
        {"ShootGold", withAmmunition(DeedKind::Shot, "Gold")},
        {"ShootSilver", withAmmunition(DeedKind::Shot, "Silver")},
        {"HitGold", withAmmunition(DeedKind::Hit, "Gold")},
        {"HitSilver", withAmmunition(DeedKind::Hit, "Silver")},
        {"Kill", deeds.Count(DeedKind::Kill)},
        {"DebuffEnemy", CountIf(deeds, DeedKind::Hit, &BattleEvent::carriesBuffs)},
        {"UseConsumable", deeds.Count(DeedKind::UseConsumable)},
        {"Reveal", deeds.Count(DeedKind::Detection)},
    };
}

}  // namespace

void AdvanceDailyTasks(Call& call, const BattleDeeds& deeds) {
    Json* daily = call.Me().profile.Find("DailyTasks");
    Json* tasks = daily ? daily->Find("tasks") : nullptr;
    if (!tasks) return;

    const auto steps = StepsByAction(call, deeds);
    for (auto& [slot, task] : tasks->Members()) {
        const Json& stated = task;
        const int before = stated["progress"].AsInt();
        // An action that the table lacks takes 0 steps, which leaves the progress below its amount
        // unchanged.
        const int step = steps.ValueOr(stated["action"].AsString(), 0);
        // From a progress of 3, a battle of 5 steps reaches 5 in a "OneBattle" task and 8 in any
        // other; an amount of 7 then holds the 8 to 7.
        const int reached = stated["condition"].AsString() == "OneBattle" ? std::max(before, step) : before + step;
        task["progress"] = std::min(reached, stated["amount"].AsInt());
    }
}

}  // namespace Backend
