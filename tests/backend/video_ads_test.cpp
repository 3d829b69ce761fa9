/*
 * These tests drive the backend's video advertising through the same requests that a game client
 * sends, and then read the replies and the stored profile. A won battle yields an offer, a view is
 * a start and an end with time in between, and only then can the reward be taken. Time is the
 * fixture's clock `now`, which the tests move by hand, so the length of a view and the change of a
 * day cost no waiting. The second fixture builds on the first and checks the chain of daily
 * rewards, where a video is one of several ways to claim. Tests that expect a refusal compare
 * error codes, and the others compare balances before and after.
 */
#include "support/backend_fixture.h"

namespace Backend {
namespace {

// In seconds, like the clock. Adding it to `now` moves the backend to the following day.
constexpr double kWholeDay = 86'400;
// Six seconds between the start and the end are accepted as a full view, whereas the two seconds
// used in the tests of skipping are refused.
constexpr double kWholeClip = 6;

class VideoAds : public BackendTest {
protected:
    // Each test begins after one save with empty data. The nickname is read from the stored
    // profile and sent back, so the save does not bring in a new name.
    VideoAds() {
        const std::string name = client.Stored().profile["NickName"].AsString();
        client.Post("/player/save", {{"data", "{}"}, {"lastTimestamp", "0"}, {"nickName", name}});
    }

    /// The "adsData" of a won battle without events.
    Json Battle() {
        // The end of a battle must name the battle that was started, so its id is carried over
        // from the first reply. The result is null once the day's views are used up.
        const Json started = client.Post("/battle/start", {{"json", R"({"room": {"name": "room-1"}})"}});
        return client.Post("/battle/end", {{"battleId", started["battleId"].Dump()},
                                           {"json", R"({"battleResult": 2, "events": []})"}})["adsData"];
    }

    // Finds the first reward of that type. An offer without one gives 0, so a test that goes on
    // with 0 asks for no reward of the offer.
    static int IdOf(const Json& offer, std::string_view type) {
        for (const Json& reward : offer["rewardsData"].Items()) {
            if (reward["type"] == type) return reward["id"].AsInt();
        }
        return 0;
    }

    // The clock moves between the two requests, so the backend sees a view of exactly `seconds`.
    // Ending a view is not the same as earning it: one that was too short is refused later, in
    // Take.
    void Watch(int rewardId, double seconds = kWholeClip) {
        client.Post("/ads/start", {{"rewardId", std::to_string(rewardId)}});
        now += seconds;
        client.Post("/ads/end", {{"rewardId", std::to_string(rewardId)}});
    }

    // Returns std::nullopt when the reward is granted and the error otherwise. `more` carries
    // extra form fields, such as the request numbers of a retry. A unit id of 0 stands for no
    // unit, which is enough for rewards of money.
    std::optional<Error> Take(int rewardId, int unitId = 0, FormFields more = {}) {
        more.emplace_back("rewardId", std::to_string(rewardId));
        more.emplace_back("tankId", std::to_string(unitId));
        return client.Refusal("/ads/reward", std::move(more));
    }

    // Reads the stored state afresh at each call, so a test keeps an earlier result in a variable
    // to compare with.
    Json Profile() { return client.Stored().profile; }
};

TEST_F(VideoAds, PaysOnlyAnOfferedRewardForAViewThatItSawStartAndEnd) {
    const Json offer = Battle();
    ASSERT_EQ(offer["rewardsData"].Size(), 3u);
    EXPECT_EQ(offer["adsWatches"], 5);
    const int money = IdOf(offer, "Money");

    // The refusals come first, while no view has been started, so each has one cause: an id
    // outside the offer, or an offered id without a view.
    EXPECT_EQ(Take(999), Error::AdvertisingDataDontAccess) << "never offered";
    EXPECT_EQ(client.Refusal("/ads/start", {{"rewardId", "999"}}), Error::AdvertisingDataDontAccess);
    EXPECT_EQ(Take(money), Error::AdvertisingDataDontAccess) << "no view";
    EXPECT_EQ(client.Refusal("/ads/end", {{"rewardId", std::to_string(money)}}), Error::AdvertisingDataDontAccess)
        << "an end that did not start";
    // Two seconds are too short. The end is still recorded, which is why the error changes from no
    // access to a minimum time.
    Watch(money, 2);
    EXPECT_EQ(Take(money), Error::AdvertisingMinTimeScan) << "skipped";

    const Json before = Profile();
    // A skipped view does not use up the reward: a second, full view of the same id makes it
    // payable.
    Watch(money);
    EXPECT_EQ(Take(money), std::nullopt);
    // The money reward can be in either currency. If the gold has changed, the payment must be 5
    // gold, otherwise 1500 silver.
    const bool isGold = Profile()["Gold"] != before["Gold"];
    EXPECT_EQ(
        isGold ? Profile()["Gold"].AsInt() - before["Gold"].AsInt() : Profile()["Silver"].AsInt() - before["Silver"].AsInt(),
        isGold ? 5 : 1500);
    // Once paid, the reward is closed for good: neither the old view nor a newly started one can
    // be used for it.
    EXPECT_EQ(Take(money), Error::AdvertisingAwardReceivedOrInternet) << "the same view again";
    EXPECT_EQ(client.Refusal("/ads/start", {{"rewardId", std::to_string(money)}}), Error::AdvertisingAwardReceivedOrInternet)
        << "a new view for a paid reward";
}

TEST_F(VideoAds, AUnitRewardGoesOnlyToAUnitOfThePlayer) {
    const int ammunition = IdOf(Battle(), "Ammunition");
    Watch(ammunition);
    // No unit and a unit that the player does not own are both refused. The refusals leave the
    // view intact, since the same view pays for unit 1 below.
    for (const int unit : {0, 77}) EXPECT_EQ(Take(ammunition, unit), Error::AdvertisingNeedTank) << unit;
    // The units are compared as text, so a change in any field of any unit counts.
    const std::string before = Profile()["CoUnits"].Dump();
    EXPECT_EQ(Take(ammunition, 1), std::nullopt);
    EXPECT_NE(Profile()["CoUnits"].Dump(), before);
}

TEST_F(VideoAds, CountsTheDaysViewsAndGivesThemBackTheNextDay) {
    // Each round plays a battle, watches and takes. The offer shows the views left before the take
    // and the reply the number after it: 5 and 4 in the first round, 1 and 0 in the last.
    for (int view = 5; view > 0; --view) {
        const Json offer = Battle();
        ASSERT_EQ(offer["adsWatches"], view);
        const int money = IdOf(offer, "Money");
        Watch(money);
        // Posted directly because Take returns only the refusal, and here the reply itself is
        // needed.
        EXPECT_EQ(client.Post("/ads/reward", {{"rewardId", std::to_string(money)}, {"tankId", "0"}})["adsWatches"], view - 1);
    }
    EXPECT_TRUE(Battle().IsNull()) << "no views are left";
    now += kWholeDay;
    EXPECT_EQ(Battle()["adsWatches"], 5);
}

TEST_F(VideoAds, ARetriedTakeIsNotPaidTwice) {
    const int money = IdOf(Battle(), "Money");
    Watch(money);
    // The second request has a number of its own and names the first in `retryOf`. It must be
    // answered as a success, although a plain second take is refused as already received.
    EXPECT_EQ(Take(money, 0, {{"requestNum", "40"}}), std::nullopt);
    const Json paid = Profile();
    EXPECT_EQ(Take(money, 0, {{"requestNum", "41"}, {"retryOf", "40"}}), std::nullopt);
    // Both balances are checked because the reward may have been paid in either.
    EXPECT_EQ(Profile()["Silver"], paid["Silver"]);
    EXPECT_EQ(Profile()["Gold"], paid["Gold"]);
}

// Claims the daily chain on top of the video fixture, whose constructor, clock and profile access
// it shares. The chain keeps its place in the profile: the current day and whether that day has
// been credited.
class RewardChains : public VideoAds {
protected:
    // As in Take, std::nullopt means that the claim was paid. Without `isAds` among the extra
    // fields it asks for the reward that needs no video.
    std::optional<Error> Claim(FormFields more = {}) {
        more.emplace_back("data", R"({"tankId": "1"})");
        return client.Refusal("/player/rewardChain", std::move(more));
    }
    std::int64_t Silver() { return Profile()["Silver"].AsInt64(); }
    Json Place() { return Profile()["PlayerDailyChainActions"]; }
};

TEST_F(RewardChains, PaysTheDaysRewardOnceADay) {
    EXPECT_EQ(Place()["currentDay"], 0);
    std::int64_t before = Silver();
    EXPECT_EQ(Claim(), std::nullopt);
    EXPECT_EQ(Silver() - before, 1000);
    EXPECT_EQ(Claim(), Error::AdvertisingAwardReceivedOrInternet);
    EXPECT_EQ(Place()["isCreditedToday"], true);

    now += kWholeDay;
    // Moving the clock alone changes nothing that is stored. The flag of yesterday stays until a
    // request makes the backend look at the time.
    EXPECT_EQ(Place()["isCreditedToday"], true) << "the profile is only brought up to date by a request";
    client.Post("/player/dailyBonus");
    EXPECT_EQ(Place()["currentDay"], 1);
    EXPECT_EQ(Place()["isCreditedToday"], false);
    // Two days pass with day 1 unclaimed. The chain neither skips ahead nor starts again, so the
    // claim is still for day 1.
    now += 2 * kWholeDay;
    // Read again after the daily bonus, so that whatever this request did to the balance stays out
    // of the sum. The two claims that follow add 1000 each, which makes 2000.
    before = Silver();
    EXPECT_EQ(Claim(), std::nullopt);
    EXPECT_EQ(Place()["currentDay"], 1) << "a day that was not taken waits";
    // No other request comes first this time: the claim itself must notice the new day, or it
    // would be refused as already received.
    now += kWholeDay;
    EXPECT_EQ(Claim(), std::nullopt);
    EXPECT_EQ(Silver() - before, 2000);
}

TEST_F(RewardChains, AVipTakesTheVipRewardWhateverTheClientSends) {
    // The VIP status runs for another hour of the test's clock. The claim says nothing about it,
    // so the 3000 must follow from the stored profile.
    client.Edit([&](Player& player) { player.profile["VipExpiration"] = static_cast<std::int64_t>(now) + 3600; });
    const std::int64_t before = Silver();
    EXPECT_EQ(Claim(), std::nullopt);
    EXPECT_EQ(Silver() - before, 3000);
}

TEST_F(RewardChains, TheVideoRewardNeedsAForcedViewWatchedToItsEnd) {
    EXPECT_EQ(Claim({{"isAds", "true"}}), Error::AdvertisingMinTimeScan) << "no video";
    // The id -1 starts a view that belongs to no battle offer. After two seconds its end is
    // accepted, but the reply lacks `adsRequester` and the claim stays refused.
    client.Post("/ads/start", {{"rewardId", "-1"}});
    now += 2;
    EXPECT_FALSE(client.Post("/ads/end", {{"rewardId", "-1"}}).Contains("adsRequester")) << "skipped";
    EXPECT_EQ(Claim({{"isAds", "true"}}), Error::AdvertisingMinTimeScan);

    client.Post("/ads/start", {{"rewardId", "-1"}});
    now += kWholeClip;
    EXPECT_EQ(client.Post("/ads/end", {{"rewardId", "-1"}})["adsRequester"], 2);
    const std::int64_t before = Silver();
    // The retry must succeed without a second payment: 2000 in all, where paying twice would give
    // 4000.
    EXPECT_EQ(Claim({{"isAds", "true"}, {"requestNum", "7"}}), std::nullopt);
    EXPECT_EQ(Claim({{"isAds", "true"}, {"requestNum", "8"}, {"retryOf", "7"}}), std::nullopt);
    EXPECT_EQ(Silver() - before, 2000) << "paid once";
}

TEST_F(RewardChains, AVipWhoWatchedAVideoIsPaidTheVideosRewardEvenWhenItIsSmaller) {
    client.Edit([&](Player& player) { player.profile["VipExpiration"] = static_cast<std::int64_t>(now) + 3600; });
    // A VIP who asks for the video's reward without a view is refused, and does not fall back to
    // the VIP reward.
    EXPECT_EQ(Claim({{"isAds", "true"}}), Error::AdvertisingMinTimeScan) << "no video";
    client.Post("/ads/start", {{"rewardId", "-1"}});
    now += kWholeClip;
    client.Post("/ads/end", {{"rewardId", "-1"}});
    const std::int64_t before = Silver();
    EXPECT_EQ(Claim({{"isAds", "true"}}), std::nullopt);
    EXPECT_EQ(Silver() - before, 2000) << "the video's reward of 2 000, not the VIP reward of 3 000";
    // The video's reward counts as the claim of the day, just as the other kinds do.
    EXPECT_EQ(Place()["isCreditedToday"], true);
}

}  // namespace
}  // namespace Backend
