/*
 * Deals each slot a random task of the slot's difficulty and renews the slots whose reward was
 * received, working on the caller's profile in place.
 */
#include "backend/rules/daily_tasks.h"

#include <algorithm>
#include <utility>

namespace Backend {

void DealTask(Call& call, const std::string& slot) {
    const Json& rules = call.Content("daily_tasks");
    const std::string& difficulty = rules["slots"][slot].AsString();
    Json& tasks = call.Me().profile["DailyTasks"]["tasks"];

    // Holds the task now in this slot too, so a replacement never brings back the same action.
    const Json held = tasks.Members().Values();
    std::vector<Json> candidates = rules["tasks"][difficulty].Items();
    std::erase_if(candidates, [&](const Json& task) { return FindBy(held, "action", task["action"]); });

    Json task = call.Dice().Pick(candidates);
    task["difficulty"] = difficulty;
    task["progress"] = 0;
    task["isRewardReceived"] = false;
    task["reward"] = rules["rewards"][difficulty];
    tasks[slot] = std::move(task);
}

void RenewTasks(Call& call) {
    Json& daily = call.Me().profile["DailyTasks"];
    daily["freeReplaces"] = Option(call, "DailyTasks")["freeReplaces"].AsInt();
    for (const std::string& slot : call.Content("daily_tasks")["slots"].Members().Keys()) {
        // A missing flag reads as true, so an empty slot is dealt to; an unpaid task keeps its
        // progress.
        if (std::as_const(daily)["tasks"][slot]["isRewardReceived"].AsBool(true)) DealTask(call, slot);
    }
}

}  // namespace Backend
