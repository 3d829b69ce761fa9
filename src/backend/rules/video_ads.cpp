/*
 * Keeps the player's video state in the ledger's "videoAds" record and draws new rewards from the
 * content's slots. The views left belong to the stored "day", and the first offer on another day
 * renews them.
 */
#include "backend/rules/video_ads.h"

#include "backend/rules/catalogue.h"

namespace Backend {
namespace {

const Json& Rules(const Call& call) {
    return call.Content("video_rewards");
}

Json& Record(Call& call) {
    return call.Me().ledger["videoAds"];
}

// A whole day number, so the day changes at midnight UTC.
std::int64_t Today(const Call& call) {
    return call.Now() / kSecondsPerDay;
}

}  // namespace

void RenewVideoViews(Call& call) {
    Json& record = Record(call);
    record["left"] = Option(call, "AdsVideoSettings")["maxAdsWatches"].AsInt();
    record["day"] = Today(call);
}

void UseUpVideoViews(Call& call) {
    // Renewing stamps today's date. Without it, the next offer could take the record for an old
    // one and give the views back.
    RenewVideoViews(call);
    Record(call)["left"] = 0;
}

Json OfferVideoRewards(Call& call, std::int64_t silver, std::int64_t experience) {
    Json& record = Record(call);
    if (record["day"].AsInt64() != Today(call)) RenewVideoViews(call);
    const int left = record["left"].AsInt();
    if (left <= 0) return nullptr;

    Json offer = Json::Array();
    for (const Json& choices : Rules(call)["slots"].Items()) {
        if (choices.Size() == 0) continue;
        Json reward = choices[static_cast<std::size_t>(call.Dice().Range(0, static_cast<int>(choices.Size())))];
        // The number runs on from offer to offer, so a new reward does not share its id with an
        // earlier one.
        reward["id"] = record["nextId"].AsInt() + 1;
        record["nextId"] = reward["id"];
        if (reward["type"] == "LastBattleExtraValue") {
            // A value of 15 after a battle that paid 155 silver gives 2325 / 100 = 23, the
            // fraction dropped.
            const std::int64_t percent = reward["value"].AsInt64();
            reward["calculated"] = Json::Object({{"silver", silver * percent / 100}, {"exp", experience * percent / 100}});
        }
        offer.Push(std::move(reward));
    }
    record["offer"] = offer;
    record["views"] = Json::Object();
    return Json::Object({{"isForceAds", false}, {"adsWatches", left}, {"rewardsData", std::move(offer)}});
}

bool TakeForcedView(Call& call) {
    Json& record = Record(call);
    if (record["forcedWatchedOn"].AsInt64() != Today(call)) return false;
    // Erasing the mark makes it good for one use.
    record.Erase("forcedWatchedOn");
    return true;
}

}  // namespace Backend
