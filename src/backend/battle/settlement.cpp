/*
 * Turns one player's battle deeds into pay, costs and counters on his profile. Settle takes pay,
 * rating, unit counts and task progress from a bounded copy of the deeds, but charges shots and
 * consumables from the deeds as reported. The award is reckoned, cut to the budget and paid in
 * before the costs and the clan's fee are taken, and the Settlement gathers the sums that the
 * later steps read.
 */
#include "backend/battle/settlement.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "backend/battle/consumable_price.h"
#include "backend/battle/pay_budget.h"
#include "backend/battle/task_progress.h"
#include "backend/rules/clan.h"
#include "engine/core/decimal.h"

namespace Backend {
namespace {

/// The statistics that the award tables pay for, by the client's numbers.
enum class Statistic { Damage = 0, Kills = 6, Battles = 10, Victories = 11, Capture = 15, Defense = 17, Detection = 20 };

constexpr int kRatingForVictory = 20;
constexpr int kRatingForDraw = 8;
constexpr int kRatingForDefeat = 3;
constexpr int kRatingPerKill = 2;

double Measure(const BattleDeeds& deeds, Statistic statistic) {
    switch (statistic) {
    case Statistic::Damage: return deeds.Damage();
    case Statistic::Kills: return deeds.Count(DeedKind::Kill);
    // The battle's own award follows the time fought, from the first second, however the battle ended for the player.
    case Statistic::Battles: return deeds.played;
    case Statistic::Victories: return deeds.IsVictory();
    case Statistic::Capture: return deeds.Count(DeedKind::Capture);
    case Statistic::Defense: return deeds.Count(DeedKind::Defence);
    case Statistic::Detection: return deeds.Count(DeedKind::Detection);
    }
    // The statistic is cast from a number in the tables, so one that no case names ends here: its
    // row pays nothing and leaves the ratio as it was.
    return 0;
}

double Measure(const BattleDeeds& deeds, const Json& row) {
    return Measure(deeds, static_cast<Statistic>(row["parameter"].AsInt()));
}

// A currency without a row keeps its pay, at a ratio of 1; of several rows the first counts.
double RatioOf(const Json& rows, const std::string& currency) {
    const auto row =
        std::ranges::find_if(rows.Items(), [&](const Json& each) { return each["currency"].AsString() == currency; });
    return row == rows.Items().end() ? 1 : (*row)["value"].AsDouble(1);
}

// A set, so that a unit with many events is still counted as one unit in one battle.
std::set<int> UnitsUsed(const BattleDeeds& deeds) {
    std::set<int> units;
    for (const BattleEvent& event : deeds.events) units.insert(event.unitId);
    return units;
}

/// A unit on the list doubles the experience of its next battle.
bool SpendDoubleExperience(Json& profile, const BattleDeeds& deeds) {
    const std::set<int> units = UnitsUsed(deeds);
    Json* doubled = profile.Find("DoubleExpTanks");
    // Every listed unit that appears in the events is struck off, even when the battle pays no
    // experience in the end. Two listed units in one battle are both used up, yet the result is
    // one doubling.
    return doubled && std::erase_if(doubled->Items(), [&](const Json& unit) { return units.contains(unit.AsInt()); }) > 0;
}

void Add(Json& number, std::int64_t amount) {
    number = number.AsInt64() + amount;
}

void Pay(Json& profile, const Settlement::Amounts& award) {
    Add(profile["Silver"], award.ValueOr("Silver", 0));
    Add(profile["Gold"], award.ValueOr("Gold", 0));
    Add(profile["Experience"], award.ValueOr("Exp", 0));
    Add(profile["ExperiencePoints"], award.ValueOr("Exp", 0));
}

// Null where the group or the id is absent, which callers take as nothing to update. Otherwise it
// points into the profile itself, so changes made through it are changes to the profile.
Json* FindOwned(Json& profile, std::string_view group, int id) {
    Json* owned = profile.Find(group);
    return owned ? owned->Find(std::to_string(id)) : nullptr;
}

// Accepts a null holder, so that FindOwned's result can be handed on without a check.
Json* FindStock(Json* holder, int consumableId) {
    Json* installed = holder ? holder->Find("consumables") : nullptr;
    if (!installed) return nullptr;
    auto& stocks = installed->Items();
    const auto stock = std::ranges::find_if(stocks, [=](const Json& each) { return each["id"].AsInt() == consumableId; });
    return stock == stocks.end() ? nullptr : &*stock;
}

/// What is used up is bought again at once where the player asked for that and can pay; otherwise the stock shrinks.
void Consume(Call& call, Json& stock, int used, Settlement::Amounts& spent) {
    // With 3 in stock and 5 uses reported, 3 are charged or taken off, so more uses than the stock
    // holds cannot push it below zero.
    used = std::min(used, stock["count"].AsInt());
    const ConsumablePrice price = PriceOfConsumable(call, stock["id"].AsInt());
    // Rounded up once for the whole use: 5 pieces at 0.25 cost 1.25, charged as 2, where rounding
    // each piece would charge 5.
    const auto cost = static_cast<std::int64_t>(std::ceil(price.each * used));
    Json* balance = call.Me().profile.Find(price.currency);
    // The refill is all or nothing: at a cost of 100 and a balance of 99 nothing is bought and the
    // whole use comes off the stock. Nothing is then added to `spent`, so the clan's fee is not
    // lowered by it. When the refill is paid, the count stays as it was.
    if (!stock["autoRefill"].AsBool() || !balance || balance->AsInt64() < cost) return Add(stock["count"], -used);
    Add(*balance, -cost);
    spent[price.currency] += cost;
}

void ConsumeAll(Call& call, const BattleDeeds& deeds, DeedKind kind, Settlement::Amounts& spent) {
    const bool isOnWeapon = kind == DeedKind::Shot;
    // Tallied by holder and consumable first, so that each stock is settled once and its cost
    // rounded up once a battle, not at every shot.
    std::map<std::pair<int, int>, int> uses;
    for (const BattleEvent& event : deeds.events) {
        if (event.kind == kind) ++uses[{isOnWeapon ? event.weaponId : event.unitId, event.consumableId}];
    }
    for (const auto& [what, count] : uses) {
        Json* holder = FindOwned(call.Me().profile, isOnWeapon ? "CoUnits" : "Zerez", what.first);
        if (Json* stock = FindStock(holder, what.second)) Consume(call, *stock, count, spent);
    }
}

// Adds one battle for each unit with at least one event, then one kill or death for each such
// event.
void CountForUnits(Json& profile, const BattleDeeds& deeds) {
    for (int unitId : UnitsUsed(deeds)) {
        if (Json* unit = FindOwned(profile, "Zerez", unitId)) Add((*unit)["battlesCount"], 1);
    }
    for (const BattleEvent& event : deeds.events) {
        Json* unit = FindOwned(profile, "Zerez", event.unitId);
        if (unit && event.kind == DeedKind::Kill) Add((*unit)["battlesKills"], 1);
        if (unit && event.kind == DeedKind::Death) Add((*unit)["battlesDeaths"], 1);
    }
}

/// The clan takes its share of what is left of the award once the battle's costs are paid.
void PayClanFee(Call& call, const Settlement& settlement) {
    auto clan = Clan::Of(call, call.Me());
    if (!clan) return;
    // The caller must be among the members of the clan that was found for him, since the search
    // result is used directly.
    const int percent = clan->FeeOf(*std::ranges::find(clan->members, call.Me().id, &ClanMember::id));
    for (const std::string currency : {"Silver", "Gold"}) {
        // With 1000 silver earned, 300 spent on ammunition and 100 on consumables, the profit is
        // 600, and a fee of 10 percent is 60. This needs the costs to be filled in already.
        const auto profit = settlement.award.ValueOr(currency, 0) - settlement.ammunition.ValueOr(currency, 0) -
                            settlement.consumables.ValueOr(currency, 0);
        const Money fee{currency, profit * percent / 100};
        // A battle that cost more than it paid gives a negative fee, which is skipped so that the
        // clan does not make up the loss. Whole division also drops small fees: 10 percent of 9 is
        // 0.
        if (fee.amount <= 0) continue;
        Earn(call.Me(), fee * -1);
        clan->Receive(fee);
    }
    clan->Store(call);
}

Json ListOf(const Settlement::Amounts& amounts) {
    Json list = Json::Array();
    for (const auto& [currency, amount] : amounts) list.Push(Json::Object({{"currency", currency}, {"value", amount}}));
    return list;
}

}  // namespace

Settlement::Amounts AwardFor(const Json& tables, const BattleDeeds& deeds, bool isVip, bool doublesExperience) {
    OrderedMap<std::string, double> points;
    for (const Json& rule : tables["awardParameters"].Items()) {
        for (const Json& pay : rule["awardForStats"].Items())
            points[pay["currency"].AsString()] += pay["value"].AsDouble() * Measure(deeds, rule);
    }
    // Doubled before the ratios and the rounding: with all ratios at 1, 10.4 points become 20.8
    // and pay 21, where doubling the rounded pay would give 20.
    if (doublesExperience) points["Exp"] *= 2;
    // The other deeds' ratios add up, and a victory's multiplies what they give.
    double ratio = 1;
    // Kept apart from `ratio` because it multiplies: a row of 0.1 a kill with 2 kills makes the
    // ratio 1.2, and a victory's 0.5 then gives 1.2 * 1.5 = 1.8. Without a victory the factor is
    // 1.
    double victory = 0;
    for (const Json& row : tables["awardRatios"].Items()) {
        if (static_cast<Statistic>(row["parameter"].AsInt()) == Statistic::Victories)
            victory = deeds.IsVictory() ? row["value"].AsDouble() : 0;
        else
            ratio += row["value"].AsDouble() * Measure(deeds, row);
    }

    Settlement::Amounts award;
    for (const auto& [currency, base] : points) {
        // As the client reckons it when it hears nothing: rounded in decimal, halves to even, and a VIP's share of that cut.
        const Decimal normal = Decimal(base * RatioOf(tables["currencyRatios"], currency) * ratio * (1 + victory)).Round();
        // The order of rounding shows in the result: a base of 10.5 rounds to 10, and a VIP's
        // ratio of 1.25 makes 12.5, cut to 12. Left unrounded, 10.5 would give him 13.
        const Decimal paid = isVip ? (normal * Decimal(RatioOf(tables["currencyVIPRatios"], currency))).Truncate() : normal;
        award[currency] = paid.ToInt64();
    }
    return award;
}

int RatingFor(const BattleDeeds& deeds) {
    // Without this, a player who took no part would still get the rating of a defeat.
    if (!deeds.TookPart()) return 0;
    // Any outcome that is neither a victory nor a draw rates as a defeat. A victory with 3 kills
    // gives 20 + 2 * 3 = 26, a defeat with as many 3 + 6 = 9.
    const int forOutcome = deeds.IsVictory()                      ? kRatingForVictory
                           : deeds.outcome == BattleOutcome::Draw ? kRatingForDraw
                                                                  : kRatingForDefeat;
    return forOutcome + kRatingPerKill * deeds.Count(DeedKind::Kill);
}

Json Settlement::ToJson() const {
    return Json::Object({{"award", ListOf(award)},
                         {"spend", Json::Object({{"ammo", ListOf(ammunition)}, {"consumables", ListOf(consumables)}})},
                         {"rating", rating}});
}

Settlement Settle(Call& call, const BattleDeeds& reported, const BattleAllowance& allowance) {
    // Bounding works on a copy, because the costs below still need the deeds as reported.
    BattleDeeds deeds = reported;
    deeds.Bound(allowance);
    const bool doublesExperience = SpendDoubleExperience(call.Me().profile, deeds);
    const bool isVip = IsVip(call.Me(), call.Now());
    Settlement settlement{.award = AwardFor(call.Content("options")["Awards"], deeds, isVip, doublesExperience),
                          .rating = RatingFor(deeds)};
    // Has to come between reckoning and paying: both Pay and the clan's fee read the award that
    // this leaves.
    HoldToBudget(call, settlement, allowance.fullSeconds, isVip, doublesExperience);
    Pay(call.Me().profile, settlement.award);
    // Follows Pay, so that a refill can draw on what this battle just earned.
    ConsumeAll(call, reported, DeedKind::Shot, settlement.ammunition);
    ConsumeAll(call, reported, DeedKind::UseConsumable, settlement.consumables);
    PayClanFee(call, settlement);
    CountForUnits(call.Me().profile, deeds);
    AdvanceDailyTasks(call, deeds);
    return settlement;
}

}  // namespace Backend
