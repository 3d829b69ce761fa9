/*
 * Works out which sales and kits run today, delivers bought kits and picks the notices that are
 * due. SaleEnd reads the schedules of both sales and kits; RunningKit turns a kit into an offer
 * with its end and the player's count, which DeliverKit relies on. Purchase counts, the first
 * visit and answered notices live in the player's ledger, and OfferKitsAndNotices rebuilds the
 * client's lists from them, so it runs again after a delivery or an answer.
 */
#include "backend/rules/sales.h"

#include <algorithm>

#include "backend/rules/catalogue.h"
#include "backend/rules/holdings.h"
#include "backend/rules/loadouts.h"
#include "backend/rules/wallet.h"

namespace Backend {
namespace {

/// 1 January 1970 was a Thursday.
constexpr int kFirstWeekday = 4;
constexpr int kDaysPerWeek = 7;

int Weekday(std::int64_t day) {
    // Monday is 1 and Sunday 7: day 0 gives (0 + 3) % 7 + 1 = 4, a Thursday, and day 4 gives 1.
    return static_cast<int>((day + kFirstWeekday - 1) % kDaysPerWeek) + 1;
}

bool RunsOn(const Json& days, std::int64_t day) {
    return ListHolds(days, Weekday(day));
}

Json& Bought(Player& player) {
    Json& bought = player.ledger["kitsBought"];
    if (!bought.IsObject()) bought = Json::Object();
    return bought;
}

int TimesBought(const Player& player, const Json& kit) {
    return player.ledger["kitsBought"][kit["innap"]["id"].AsString()].AsInt();
}

/// What the client is told of a kit: all but its schedule, with the player's count.
Json OfferOf(const Json& kit, std::int64_t end, int timesBought) {
    Json offer = kit;
    offer.Erase("days");
    offer["endTime"] = end;
    offer["alreadyBuyOfTimes"] = timesBought;
    return offer;
}

bool IsExhausted(const Json& kit, int timesBought) {
    // A missing limit reads as -1, and such a kit never runs out; a limit of 0 is exhausted at
    // once.
    const int limit = kit["buyOfTimes"].AsInt(-1);
    return limit >= 0 && timesBought >= limit;
}

void GiveUnit(Call& call, int unitId) {
    Player& me = call.Me();
    if (UnitOwnership(call, unitId) == Ownership::Bought) return;
    // The kit brings the soldier's bunk with it.
    me.profile["TanksSlots"] = me.profile["TanksSlots"].AsInt() + 1;
    // Comes before the calls below, as OrderUnits and TidyPresets see only units that are Bought.
    SetUnitOwnership(call, unitId, Ownership::Bought);
    Json order = me.profile["UnitsOrder"];
    order.Push(unitId);
    OrderUnits(me, order);
    TidyPresets(call);
}

Json Notices(const Call& call) {
    Json due = Json::Array();
    const Player& me = const_cast<Call&>(call).Me();
    // Whole spans of 24 hours since the first visit, not calendar days.
    const std::int64_t daysPlayed = (call.Now() - me.ledger["firstVisit"].AsInt64(call.Now())) / kSecondsPerDay;
    for (const Json& notice : call.Content("notices")["notices"].Items()) {
        if (ListHolds(me.ledger["answeredNotices"], notice["id"])) continue;
        if (daysPlayed < notice["afterDays"].AsInt()) continue;
        Json shown = notice;
        shown.Erase("afterDays");
        due.Push(std::move(shown));
    }
    return due;
}

}  // namespace

std::optional<std::int64_t> SaleEnd(const Json& sale, std::int64_t now) {
    const std::int64_t today = now / kSecondsPerDay;
    const Json& days = sale["days"];
    // Without a list of days a sale runs to the end of the week: on a Wednesday, 7 - 3 + 1 = 5
    // days on, Monday at midnight.
    if (!days.IsArray()) return (today + kDaysPerWeek - Weekday(today) + 1) * kSecondsPerDay;
    if (!RunsOn(days, today)) return std::nullopt;
    // Joins the running days that follow: on a Saturday, days 6 and 7 end on Monday at midnight.
    // The bound stops the loop for a sale that runs on all seven days.
    std::int64_t last = today;
    while (last < today + kDaysPerWeek && RunsOn(days, last + 1)) ++last;
    return (last + 1) * kSecondsPerDay;
}

Json RunningSales(const Json& offerItems, std::int64_t now) {
    Json running = offerItems;
    for (auto& [name, list] : running.Members()) {
        if (!list.IsArray()) continue;
        Json kept = Json::Array();
        for (const Json& sale : list.Items()) {
            const auto end = SaleEnd(sale, now);
            if (!end) continue;
            Json entry = sale;
            entry.Erase("days");
            entry["endTime"] = *end;
            kept.Push(std::move(entry));
        }
        list = std::move(kept);
    }
    return running;
}

Json RunningKit(const Call& call, const Json& id) {
    for (const Json& kit : call.Content("kits")["kits"].Items()) {
        if (kit["innap"]["id"] != id) continue;
        const auto end = SaleEnd(kit, call.Now());
        // A kit off its schedule looks the same to the caller as an unknown id.
        if (!end) return Json();
        return OfferOf(kit, *end, TimesBought(const_cast<Call&>(call).Me(), kit));
    }
    return Json();
}

void DeliverKit(Call& call, const Json& kit) {
    // Reads the count that OfferOf put in, so the kit must come from there. Refused before
    // anything is given or counted.
    Require(!IsExhausted(kit, kit["alreadyBuyOfTimes"].AsInt()), Error::BillingWrongPayment);
    Player& me = call.Me();
    Json& bought = Bought(me)[kit["innap"]["id"].AsString()];
    bought = bought.AsInt() + 1;

    if (const int unitId = kit["unitId"].AsInt(-1); unitId > 0) GiveUnit(call, unitId);
    for (const Json& reward : kit["rewardData"].Items()) {
        if (reward["type"] == "CoUnit" && reward["coUnitId"].AsInt() > 0) GiveWeapon(call, reward["coUnitId"].AsInt());
    }
    for (const Json& content : kit["innap"]["prices"].Items()) Earn(me, Money::From(content));
    if (const std::int64_t seconds = kit["innap"]["vipSeconds"].AsInt(); seconds > 0) {
        Json& expiry = me.profile["VipExpiration"];
        // Adds to whichever is later: with 600 seconds at time 1500, an expiry of 1000 becomes
        // 2100 and one of 2000 becomes 2600.
        expiry = std::max(expiry.AsInt64(), call.Now()) + seconds;
    }
    OfferKitsAndNotices(call);
}

void OfferKitsAndNotices(Call& call) {
    Player& me = call.Me();
    // Set once, and before Notices counts the days from it.
    if (!me.ledger["firstVisit"].IsNumber()) me.ledger["firstVisit"] = call.Now();
    Json offers = Json::Array();
    for (const Json& kit : call.Content("kits")["kits"].Items()) {
        const auto end = SaleEnd(kit, call.Now());
        const int timesBought = TimesBought(me, kit);
        if (end && !IsExhausted(kit, timesBought)) offers.Push(OfferOf(kit, *end, timesBought));
    }
    me.profile["SpecialOffers"] = std::move(offers);
    me.profile["Notifications"] = Notices(call);
}

void ForgetNotice(Call& call, int id) {
    Player& me = call.Me();
    Json& answered = me.ledger["answeredNotices"];
    // An id is kept once, however often it is answered.
    if (!ListHolds(answered, id)) answered.Push(id);
    OfferKitsAndNotices(call);
}

}  // namespace Backend
