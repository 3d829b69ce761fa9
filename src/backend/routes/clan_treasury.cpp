/*
 * Handles requests that move money into a clan's coffers or spend it on upkeep, size and
 * improvements. A handler loads the caller's clan through Clan::OfCaller, naming a rank where one
 * is demanded, changes clan.state or the members, and calls Store last, once nothing is left that
 * could refuse the request. The two Improve handlers differ only in the catalogue table that they
 * pass on, and that name is also the key under which the clan keeps its levels.
 */
#include "backend/routes/clan_treasury.h"

#include <algorithm>
#include <cmath>

#include "backend/rules/catalogue.h"
#include "backend/rules/clan.h"
#include "backend/server/money_tally.h"

namespace Backend {
namespace {

constexpr std::size_t kContributionsKept = 50;
constexpr std::pair<const char*, const char*> kCostParts[] = {{"silver", "Silver"}, {"gold", "Gold"}, {"exp", "Exp"}};

int FeeAskedFor(const Call& call) {
    // A fee that falls back to -1 lies outside the range and is refused, not taken as 0. Fractions
    // are accepted and rounded, so 12.5 is kept as 13.
    const double fee = call.form.Document("fee").AsDouble(-1);
    Require(fee >= 0 && fee <= 100);
    return static_cast<int>(std::lround(fee));
}

/// A clan bonus or clan consumable of the catalogue: one with levels, and not one that is only announced.
const Json& Improvement(const Call& call, const std::string& table, int id) {
    const Json* entry = FindBy(call.Content("catalogue/" + table), "id", id);
    Require(entry != nullptr && (*entry)["levels"].Size() > 0 && !(*entry)["isComingSoon"].AsBool(),
            table == "buffs" ? Error::ClanInvalidBuff : Error::ClanInvalidConsumable);
    return *entry;
}

/// Raises a bonus by a level, or a consumable, which starts below its first level until it is researched.
void Improve(Call& call, const std::string& table) {
    Clan clan = Clan::OfCaller(call, ClanRank::Deputy);
    const int id = call.form.Int("id");
    const Json* entry = &Improvement(call, table, id);
    const Json* reached = std::as_const(clan.state)[table].Find(std::to_string(id));
    // A bonus without an entry counts as level 0 and goes to 1; a consumable without one counts as
    // -1, so its first purchase looks for level 0, the research itself.
    const int notResearched = table == "consumables" ? -1 : 0;
    const int level = (reached ? reached->AsInt() : notResearched) + 1;
    // Levels are matched by their number, not their position; past the last one nothing is found
    // and the request is refused before anything is paid.
    const Json* next = FindBy((*entry)["levels"], "level", level);
    Require(next != nullptr, Error::ClanImprovementIsMaxedOut);
    for (const auto& [key, currency] : kCostParts) {
        if (const std::int64_t amount = (*next)["unlockCost"][key].AsInt64()) clan.Pay({currency, amount});
    }
    clan.state[table][std::to_string(id)] = level;
    clan.Store(call);
}

}  // namespace

void SetPersonalFee(Call& call) {
    Clan clan = Clan::OfCaller(call);
    // Relies on the clan's members including the caller, as the search has no branch for a miss.
    std::ranges::find(clan.members, call.Me().id, &ClanMember::id)->fee = FeeAskedFor(call);
    clan.Store(call);
}

void SetCommonFee(Call& call) {
    Clan clan = Clan::OfCaller(call, ClanRank::Commander);
    clan.state["commonFee"] = FeeAskedFor(call);
    clan.Store(call);
}

void Contribute(Call& call) {
    Clan clan = Clan::OfCaller(call);
    const Json prices = call.form.Document("prices");
    for (const Json& price : prices.Items()) {
        // The amounts come as texts.
        const Money gift{price["currency"].AsString(), Json::Parse(price["value"].AsString()).value_or(Json()).AsInt64(-1)};
        // Text that does not parse has become -1 by now and is refused here. The currency must be
        // one that the coffers already list.
        Require(clan.state["coffers"].Contains(gift.currency) && gift.amount >= 0, Error::ClanCanNotTransferMoney);
        // An empty gift leaves no line in the history.
        if (gift.amount == 0) continue;
        // Counted before it is paid, which takes an account that has not been counted yet at what it holds.
        const std::int64_t giveable = Giveable(call.Db(), call.Me(), gift.currency);
        TallyGiven(call.Db(), call.Me(), gift.currency, gift.amount);
        Pay(call.Me(), gift);
        // Compared with the limit as it stood before this gift was tallied: with 100 giveable, a
        // gift of 120 is refused. It has been tallied and paid by then, so this counts on a
        // refused request leaving no changes behind.
        Require(gift.amount <= giveable, Error::ClanCanNotTransferMoney);
        clan.Receive(gift);
        auto& history = clan.state["contributions"].Items();
        history.insert(history.begin(),
                       Json::Object({{"nickName", call.Me().profile["NickName"]},
                                     {"time", call.Now()},
                                     {"price", Json::Object({{"currency", gift.currency}, {"value", gift.amount}})}}));
        // The newest gift stands first, so the cut drops the oldest. Without the minimum, a
        // history of 3 would be padded with empty entries up to 50.
        history.resize(std::min(history.size(), kContributionsKept));
    }
    clan.Store(call);
}

void PayUpkeep(Call& call) {
    Clan clan = Clan::OfCaller(call, ClanRank::Deputy);
    const bool isPremium = call.form.Text("maintenancePremium") == "True";
    clan.Pay(clan.UpkeepPrice(call, isPremium));
    const std::int64_t period = Option(call, "ClanSettings")["maintenanceInterval"].AsInt64() * kSecondsPerDay;
    // Time still paid for is kept: with a period of 7 days, paying 2 days before the end gives 9
    // days from now, and paying 3 days after it gives 7.
    clan.state["maintenanceEnds"] = std::max(clan.state["maintenanceEnds"].AsInt64(), call.Now()) + period;
    clan.state["maintenancePremium"] = isPremium;
    clan.Store(call);
}

void GrowClan(Call& call) {
    Clan clan = Clan::OfCaller(call, ClanRank::Deputy);
    const Json& next = clan.Terms(call, 1);
    clan.Pay(Money::From(next["buyPrice"]), Error::NotEnoughMoney);
    clan.state["level"] = next["level"];
    clan.Store(call);
}

void ShrinkClan(Call& call) {
    Clan clan = Clan::OfCaller(call, ClanRank::Deputy);
    const Json& previous = clan.Terms(call, -1);
    // The members must fit the smaller clan: 15 of them may shrink to 15 places, 16 may not.
    Require(std::ssize(clan.members) <= previous["places"].AsInt(), Error::ClanIsFull);
    clan.state["level"] = previous["level"];
    clan.Store(call);
}

void ImproveClanBuff(Call& call) {
    Improve(call, "buffs");
}

void ImproveClanConsumable(Call& call) {
    Improve(call, "consumables");
}

void SelectClanBuff(Call& call) {
    Clan clan = Clan::OfCaller(call, ClanRank::Deputy);
    const int id = call.form.Int("id");
    // Called for its checks alone, so that an id outside the catalogue cannot be selected.
    Improvement(call, "buffs", id);
    clan.state["enabledBuff"] = id;
    clan.Store(call);
}

}  // namespace Backend
