#include "backend/battle/pay_budget.h"

#include <algorithm>
#include <string>

namespace Backend {
namespace {

constexpr std::int64_t kHourSeconds = 3600;
constexpr std::int64_t kDaySeconds = 24 * kHourSeconds;
/// A long day of play, at the strongest: more than anybody plays without a break.
constexpr int kHoursOfPlayADay = 12;
/// What the budget keeps of the rating, beside the award's currencies.
constexpr char kRating[] = "rating";

/// A whole battle of a strong honest player: its kills and its damage, a base taken, and a victory.
BattleDeeds StrongBattle(int fullSeconds) {
    BattleDeeds deeds{.outcome = BattleOutcome::Victory, .seconds = fullSeconds, .played = 1};
    deeds.events.push_back({.kind = DeedKind::Hit, .damage = kStrongDamagePerSecond * fullSeconds});
    deeds.events.insert(deeds.events.end(), fullSeconds / kStrongSecondsPerKill, BattleEvent{.kind = DeedKind::Kill});
    deeds.events.push_back({.kind = DeedKind::Capture});
    return deeds;
}

/// Whole battles that the room service begins in an hour, the one that the hour ends in among them: each takes its room's
/// whole time from the room's opening.
std::int64_t BattlesAnHour(const Call& call) {
    const int roomSeconds = std::max(call.Content("options")["GameData"]["battleDuration"].AsInt(), 1);
    return (kHourSeconds + roomSeconds - 1) / roomSeconds;
}

std::int64_t PaidSince(Call& call, const std::string& what, std::int64_t since) {
    return call.Db()
        .FirstRow("SELECT COALESCE(SUM(amount), 0) FROM battle_pay WHERE player = ? AND what = ? AND paid_at > ?",
                  {call.Me().id, what, since})
        ->Int(0);
}

/// What is left of `amount` within the budget of `what`, whose hour holds `perHour`; that much is kept as paid.
std::int64_t Held(Call& call, const std::string& what, std::int64_t perHour, std::int64_t amount) {
    const std::int64_t leftOfHour = perHour - PaidSince(call, what, call.Now() - kHourSeconds);
    const std::int64_t leftOfDay = perHour * kHoursOfPlayADay - PaidSince(call, what, call.Now() - kDaySeconds);
    const std::int64_t paid = std::clamp<std::int64_t>(amount, 0, std::max<std::int64_t>(std::min(leftOfHour, leftOfDay), 0));
    if (paid > 0) call.Db().Run("INSERT INTO battle_pay VALUES (?, ?, ?, ?)", {call.Me().id, call.Now(), what, paid});
    return paid;
}

}  // namespace

void CreatePayBudgetTables(Database& database) {
    database.RunScript(R"(
        CREATE TABLE IF NOT EXISTS battle_pay (player INTEGER NOT NULL, paid_at INTEGER NOT NULL, what TEXT NOT NULL,
            amount INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS battle_pay_by_player ON battle_pay (player, what, paid_at);
    )");
}

void HoldToBudget(Call& call, Settlement& settlement, int fullSeconds, bool isVip, bool doublesExperience) {
    call.Db().Run("DELETE FROM battle_pay WHERE player = ? AND paid_at <= ?", {call.Me().id, call.Now() - kDaySeconds});
    const BattleDeeds strong = StrongBattle(fullSeconds);
    const std::int64_t battles = BattlesAnHour(call);
    const Settlement::Amounts strongPay = AwardFor(call.Content("options")["Awards"], strong, isVip, doublesExperience);
    for (auto& [currency, amount] : settlement.award)
        amount = Held(call, currency, strongPay.ValueOr(currency, 0) * battles, amount);
    settlement.rating = static_cast<int>(Held(call, kRating, RatingFor(strong) * battles, settlement.rating));
}

}  // namespace Backend
