/*
 * Applies whatever time has brought since the player was last brought up to date. CatchUp begins
 * the new day, renews the reward chain and spends a remade soldier's day, in that order, then
 * turns to units, productions and offers. The week functions are plain arithmetic on Unix time.
 */
#include "backend/rules/passing_time.h"

#include <algorithm>

#include "backend/rules/chain_days.h"
#include "backend/rules/daily_tasks.h"
#include "backend/rules/holdings.h"
#include "backend/rules/sales.h"
#include "backend/rules/video_ads.h"
#include "backend/server/player_records.h"

namespace Backend {
namespace {

/// Unix time of the first Monday of 1970, at midnight.
constexpr std::int64_t kFirstMonday = 4 * kSecondsPerDay;

void BeginDay(Call& call) {
    Json& profile = call.Me().profile;
    const std::int64_t dayStart = profile["NextDayServerTime"].AsInt64();
    if (call.Now() < dayStart) return;

    // dayStart is the midnight that ended the last day begun, so less than a day past it means a
    // visit yesterday.
    const bool wasHereYesterday = call.Now() < dayStart + kSecondsPerDay;
    const int bonusDays = std::max(1, static_cast<int>(Option(call, "DailyBonus").Size()));
    // The index moves on only if the last bonus was taken: with 7 bonus days, 6 taken wraps to 0
    // and 6 not taken stays 6.
    const int nextBonus = profile["DailyBonusIndex"].AsInt() + (profile["DailyBonusIsObtained"].AsBool() ? 1 : 0);
    profile["DailyBonusIndex"] = wasHereYesterday ? nextBonus % bonusDays : 0;
    profile["DailyBonusIsObtained"] = false;
    profile["DaysInARow"] = wasHereYesterday ? profile["DaysInARow"].AsInt() + 1 : 1;
    profile["NextDayServerTime"] = (call.Now() / kSecondsPerDay + 1) * kSecondsPerDay;
    RenewTasks(call);
}

/// A soldier made again after his record was damaged has none of the rewards of that day: his account may have had them.
void SpendRemadeDay(Call& call) {
    Player& me = call.Me();
    const std::int64_t remadeAt = std::as_const(me.ledger)[kRemadeAt].AsInt64(-1);
    if (remadeAt < 0) return;
    // Erased before the days are compared, so a mark from an earlier day is dropped without
    // effect.
    me.ledger.Erase(kRemadeAt);
    if (remadeAt / kSecondsPerDay != call.Now() / kSecondsPerDay) return;
    me.profile["DailyBonusIsObtained"] = true;
    for (auto& [slot, task] : me.profile["DailyTasks"]["tasks"].Members()) {
        task["progress"] = task["amount"];
        task["isRewardReceived"] = true;
    }
    me.profile["PlayerDailyChainActions"]["isCreditedToday"] = true;
    UseUpVideoViews(call);
}

void DropExpired(Json& list, std::int64_t now) {
    // A deathTime of 0 never expires; one equal to now has expired.
    std::erase_if(list.Items(),
                  [&](const Json& item) { return item["deathTime"].AsInt64() > 0 && item["deathTime"].AsInt64() <= now; });
}

}  // namespace

std::int64_t EndOfWeek(std::int64_t now) {
    // At Monday midnight the remainder is 0, so the result is a full week ahead, not now.
    return now + kSecondsPerWeek - (now - kFirstMonday) % kSecondsPerWeek;
}

std::int64_t WeekNumber(std::int64_t time) {
    return (time - kFirstMonday) / kSecondsPerWeek;
}

void CatchUp(Call& call) {
    BeginDay(call);
    RenewRewardChain(call);
    // Must follow BeginDay, which on a new day would clear the bonus flag and deal new tasks over
    // the paid ones.
    SpendRemadeDay(call);
    for (auto& [id, unit] : call.Me().profile["Zerez"].Members()) {
        // moduleReadyTime counts from kProtocolEpoch. Idle units hold 0 there, so the test for
        // "None" is needed too.
        const bool isDue = unit["moduleReadyTime"].AsInt64() + kProtocolEpoch <= call.Now();
        if (unit["awaitedModule"] != "None" && isDue) FinishUpgrade(unit);
        DropExpired(unit["consumables"], call.Now());
    }
    DropExpired(call.Me().profile["IndividualProductions"], call.Now());
    OfferKitsAndNotices(call);
}

}  // namespace Backend
