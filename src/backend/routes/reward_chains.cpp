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

/// Whether `offer` pays more than `other` of the same money, VIP time or consumable; rewards of different kinds do not
/// compare, and count as paying more.
bool PaysMore(const Json& offer, const Json& other) {
    const std::string& type = offer["type"].AsString();
    if (type != other["type"].AsString()) return true;
    if (type == "money") return offer["currency"] != other["currency"] || offer["value"].AsInt64() > other["value"].AsInt64();
    if (type == "vip") return offer["seconds"].AsInt64() > other["seconds"].AsInt64();
    if (type == "consumable")
        return offer["consumableId"] != other["consumableId"] || offer["amount"].AsInt() > other["amount"].AsInt();
    return offer != other;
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
    const auto day = static_cast<std::size_t>(place["currentDay"].AsInt());
    const Json& taken = (*chain)[isVip ? "vipAwards" : "defaultAwards"][day];
    const Json& watched = (*chain)["adsAwards"][day];
    // Watching a video never pays less than taking the reward as it is, which a VIP's reward can exceed.
    const Json& item = afterVideo && watched.IsObject() && (!taken.IsObject() || PaysMore(watched, taken)) ? watched : taken;
    Require(item.IsObject());

    const Json data = call.form.Has("data") ? call.form.Document("data") : Json::Object();
    const int unitId = std::atoi(data["tankId"].AsString().c_str());
    call.answer["reward_status"] = DeliverChainItem(call, item, unitId);
    place["isCreditedToday"] = true;
}

}  // namespace Backend
