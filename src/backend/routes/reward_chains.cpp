/*
 * Pays the reward for the current day of the player's chain. The place in the chain, kept in the
 * profile's "PlayerDailyChainActions", gives the chain, the day and whether today's reward was
 * already taken. ClaimChainReward picks the item from one of three lists, and DeliverChainItem
 * hands it out by its type and returns the status for the answer.
 */
#include "backend/routes/reward_chains.h"

#include "backend/routes/production.h"
#include "backend/rules/chain_days.h"
#include "backend/rules/holdings.h"
#include "backend/rules/passing_time.h"
#include "backend/rules/stock.h"
#include "backend/rules/video_ads.h"

namespace Backend {
namespace {

/// The "reward_status" of a claim's answer.
constexpr int kAwarded = 2;
constexpr int kRefunded = 3;

/// Pays one item of a chain; tells whether it was paid in kind or refunded, as for a unit that the player has already.
int DeliverChainItem(Call& call, const Json& item, int unitId) {
    const std::string& type = item["type"].AsString();
    Player& me = call.Me();
    if (type == "money") Earn(me, {item["currency"].AsString(), item["value"].AsInt64()});
    if (type == "vip") {
        Json& expiry = me.profile["VipExpiration"];
        // Time is added to whatever is later: with 50 seconds left, a reward of 100 makes 150,
        // while an expiry in the past counts from now.
        expiry = std::max(expiry.AsInt64(), call.Now()) + item["seconds"].AsInt64();
    }
    if (type == "ammunition") {
        OwnedUnit(call, unitId);
        Require(TopUpAmmunition(call, unitId, item["currency"], static_cast<int>(item["percentage"].AsDouble())),
                Error::CantInstallConsumable);
    }
    if (type == "consumable") Stock(call, unitId).Give(item["consumableId"].AsInt(), item["amount"].AsInt());
    if (type == "unit") {
        if (UnitOwnership(call, item["unitId"].AsInt()) == Ownership::Bought) return kRefunded;
        SetUnitOwnership(call, item["unitId"].AsInt(), Ownership::Bought);
    }
    return kAwarded;
}

}  // namespace

void ClaimChainReward(Call& call) {
    CatchUp(call);
    Json& place = call.Me().profile["PlayerDailyChainActions"];
    Require(!place["isCreditedToday"].AsBool(), Error::AdvertisingAwardReceivedOrInternet);
    const Json* chain = ChainOf(call, place["currentChainId"].AsInt());
    Require(chain != nullptr);

    const bool afterVideo = call.form.Text("isAds", "false") == "true";
    const bool isVip = IsVip(call.Me(), call.Now());
    if (afterVideo) Require(TakeForcedView(call), Error::AdvertisingMinTimeScan);
    // A watched video decides before VIP does, so a VIP who claims with "isAds" gets the item from
    // "adsAwards".
    const char* list = afterVideo ? "adsAwards" : isVip ? "vipAwards" : "defaultAwards";
    const Json& item = (*chain)[list][static_cast<std::size_t>(place["currentDay"].AsInt())];
    Require(item.IsObject());

    const Json data = call.form.Has("data") ? call.form.Document("data") : Json::Object();
    const int unitId = std::atoi(data["tankId"].AsString().c_str());
    call.answer["reward_status"] = DeliverChainItem(call, item, unitId);
    // The day is marked only after delivery, so a refusal there, such as weapons already full of
    // ammunition, does not use up the reward.
    place["isCreditedToday"] = true;
}

}  // namespace Backend
