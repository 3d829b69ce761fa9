/*
 * Tracks a rewarded video from start to payment in the "videoAds" part of the player's ledger.
 * StartVideoView opens a record under the reward's id, EndVideoView closes it and judges whether
 * it played long enough, and TakeVideoReward pays only for a record judged as watched. The offer
 * and the view each carry an "isTaken" mark: the view's stops a second payment, the offer's stops
 * a new start. The forced view has no offer to look up and uses up none of the views left.
 */
#include "backend/routes/video_ads.h"

#include <algorithm>

#include "backend/routes/production.h"
#include "backend/rules/holdings.h"
#include "backend/rules/passing_time.h"
#include "backend/rules/video_ads.h"
#include "backend/rules/wallet.h"

namespace Backend {
namespace {

/// The "adsRequester" of a view that a reward chain asked for.
constexpr int kChainRequester = 2;

Json& VideoAdsLedger(Call& call) {
    return call.Me().ledger["videoAds"];
}

/// The offered reward of that id, which has not been paid yet.
const Json& OfferedReward(Call& call, int rewardId) {
    // Only the id is matched here; the callers check whether the reward has been taken.
    const Json* reward = FindBy(std::as_const(VideoAdsLedger(call))["offer"], "id", rewardId);
    Require(reward != nullptr, Error::AdvertisingDataDontAccess);
    return *reward;
}

// Refuses an id whose video was never started.
Json& View(Call& call, int rewardId) {
    Json* view = VideoAdsLedger(call)["views"].Find(std::to_string(rewardId));
    Require(view != nullptr, Error::AdvertisingDataDontAccess);
    return *view;
}

/// Lengthens the unit's timed items of one kind; tells whether it had any.
bool Prolong(Call& call, int unitId, SlotType kind, std::int64_t seconds) {
    bool hadAny = false;
    for (Json& item : OwnedUnit(call, unitId)["consumables"].Items()) {
        // A "deathTime" of zero or less marks an item without a running time; adding seconds to it
        // would give it a false end.
        if (item["slotType"] != static_cast<int>(kind) || item["deathTime"].AsInt64() <= 0) continue;
        item["deathTime"] = item["deathTime"].AsInt64() + seconds;
        hadAny = true;
    }
    return hadAny;
}

/// Brings the unit's awaited module nearer; tells whether one was awaited.
bool HastenDelivery(Call& call, int unitId, std::int64_t seconds) {
    Json& unit = OwnedUnit(call, unitId);
    if (unit["awaitedModule"] == "None") return false;
    unit["moduleReadyTime"] = unit["moduleReadyTime"].AsInt64() - seconds;
    // The ready time may now lie in the past, so time is caught up again within this request.
    CatchUp(call);
    return true;
}

// Extends from the later of the old end and now, so a lapsed VIP loses nothing: at time 1000, 300
// seconds give 1300 after an expiry of 900, but 1500 with one of 1200. Expiry is plain Unix time,
// unlike module ready times.
void ExtendVip(Call& call, std::int64_t seconds) {
    Json& expiry = call.Me().profile["VipExpiration"];
    expiry = std::max(expiry.AsInt64(), call.Now()) + seconds;
}

/// Pays a reward; refuses one that goes to a unit unless the player owns the unit and the unit can take it.
void DeliverAdReward(Call& call, const Json& reward, int unitId) {
    const std::string& type = reward["type"].AsString();
    const std::int64_t value = reward["value"].AsInt64();
    Player& me = call.Me();
    const bool goesToUnit = type == "Ammunition" || type == "Delivery" || type == "Camouflage" || type == "Decal";
    // Checked first, because the helpers below work on a unit of the player's. "tankId" is 0 when
    // the request names none.
    Require(!goesToUnit || std::ranges::count(OwnedUnits(me), unitId) > 0, Error::AdvertisingNeedTank);

    if (type == "Money") return Earn(me, {reward["entity"].AsString(), value});
    if (type == "LastBattleExtraValue") {
        Earn(me, {"Silver", reward["calculated"]["silver"].AsInt64()});
        return Earn(me, {"Exp", reward["calculated"]["exp"].AsInt64()});
    }
    if (type == "Vip") return ExtendVip(call, value);
    bool hadRoom = false;
    if (type == "Ammunition") hadRoom = TopUpAmmunition(call, unitId, "Gold", static_cast<int>(value));
    if (type == "Delivery") hadRoom = HastenDelivery(call, unitId, value);
    if (type == "Camouflage") hadRoom = Prolong(call, unitId, SlotType::Camouflage, value);
    if (type == "Decal") hadRoom = Prolong(call, unitId, SlotType::Decal, value);
    // Also refuses a reward of an unknown type, as no branch above has set hadRoom.
    Require(hadRoom, Error::AdvertisingNeedTank);
}

}  // namespace

void StartVideoView(Call& call) {
    CatchUp(call);
    const int rewardId = call.form.Int("rewardId");
    if (rewardId != kForcedViewId) {
        Require(!OfferedReward(call, rewardId)["isTaken"].AsBool(), Error::AdvertisingAwardReceivedOrInternet);
        Require(VideoAdsLedger(call)["left"].AsInt() > 0, Error::AdvertisingDataDontAccess);
    }
    // Replaces an earlier record of the same id, end and verdict included, so a video that was cut
    // short can be started over.
    VideoAdsLedger(call)["views"][std::to_string(rewardId)] = Json::Object({{"startedAt", call.Now()}});
}

void EndVideoView(Call& call) {
    CatchUp(call);
    const int rewardId = call.form.Int("rewardId");
    Json& view = View(call, rewardId);
    Require(!view.Contains("endedAt"), Error::AdvertisingDataDontAccess);
    view["endedAt"] = call.Now();
    // With a "viewSeconds" of 30 and a start at 1000, an end at 1030 counts and one at 1029 does
    // not.
    const bool isWatched = call.Now() - view["startedAt"].AsInt64() >= call.Content("video_rewards")["viewSeconds"].AsInt64();
    view["isWatched"] = isWatched;
    if (rewardId == kForcedViewId && isWatched) {
        // Stored as a day number, whole days since the Unix epoch, not as a time.
        VideoAdsLedger(call)["forcedWatchedOn"] = call.Now() / kSecondsPerDay;
        call.answer["adsRequester"] = kChainRequester;
    }
}

void TakeVideoReward(Call& call) {
    CatchUp(call);
    const int rewardId = call.form.Int("rewardId");
    // A copy, so the reward being paid does not depend on the ledger while delivery changes the
    // player's data.
    const Json reward = OfferedReward(call, rewardId);
    Require(VideoAdsLedger(call)["left"].AsInt() > 0, Error::AdvertisingDataDontAccess);
    Json& view = View(call, rewardId);
    Require(!view["isTaken"].AsBool(), Error::AdvertisingAwardReceivedOrInternet);
    Require(view["isWatched"].AsBool(), Error::AdvertisingMinTimeScan);

    // Delivery comes before the marks and the count, so a reward refused for want of a fitting
    // unit is not recorded as taken and uses up no view.
    DeliverAdReward(call, reward, call.form.Int("tankId", 0));
    view["isTaken"] = true;
    (*FindBy(VideoAdsLedger(call)["offer"], "id", rewardId))["isTaken"] = true;
    const int left = VideoAdsLedger(call)["left"].AsInt() - 1;
    VideoAdsLedger(call)["left"] = left;
    call.answer["adsWatches"] = left;
}

}  // namespace Backend
