/*
 * Follows a request for an interstitial from the ads manager to the clip's window and back to the
 * game. Settings arrive as JSON and decide at which places a clip may play; Show then either runs
 * the caller's continuation at once or keeps it until the clip ends. The tests count the runs of
 * that continuation, because the game must go on exactly once whichever way the request ends.
 */
#include "game/contracts/social/i_ads_video.h"
#include "game/contracts/social/i_advertising_controller.h"
#include "game/social/ads/morvid_ads.h"
#include "game/social/ads/third_party_ads_manager.h"
#include "social_fixture.h"

namespace Orv {
namespace {

class InterstitialAdsTest : public SocialTest {
protected:
    ThirdPartyAdsManager& Manager() { return dynamic_cast<ThirdPartyAdsManager&>(Get<IThirdPartyAds>()); }
    MorvidAds& Clips() { return dynamic_cast<MorvidAds&>(Get<IAdsMorvid>()); }

    /// How many times the continuation of a request at that place has run, now and after the clip's time.
    std::pair<int, int> Request(AdsShowingMode place) {
        // The continuation holds a reference to this local, so it has to run or be dropped before
        // the return. The six seconds give a clip time to end by itself.
        int runs = 0;
        Manager().Show(place, [&runs] { ++runs; });
        const int atOnce = runs;
        RunSeconds(6);
        return {atOnce, runs};
    }
};

TEST_F(InterstitialAdsTest, TheClipPlaysOnlyAtTheAllowedPlacesAndTheGameGoesOnOnce) {
    Manager().SetupService("MorvidAds", Parsed(R"({"beforeBattle": true, "afterBattle": false, "onQuit": true})"));
    ASSERT_EQ(Manager().Services().size(), 1u);
    // The places are bits of one mask: the two that are on add up to 5, that is 1 + 4, and the one
    // set to false adds nothing.
    EXPECT_EQ(static_cast<int>(Manager().Services()[0]->Settings().showingMode), 5);

    EXPECT_EQ(Request(AdsShowingMode::AfterBattle), std::pair(1, 1));
    EXPECT_FALSE(KelGUI::WindowExists(KelWindow::AdsClip));

    int runs = 0;
    Manager().Show(AdsShowingMode::BeforeBattle, [&runs] { ++runs; });
    RunSeconds(1);
    EXPECT_TRUE(Manager().IsShowing());
    EXPECT_TRUE(Clips().PlaysInterstitial());
    EXPECT_TRUE(KelGUI::WindowExists(KelWindow::AdsClip));
    EXPECT_EQ(runs, 0);
    // Skipping ends the clip before its time. The later six seconds pass the moment when it would
    // have ended by itself, and the count must still be one.
    Clips().Skip();
    RunSeconds(0.5f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Manager().IsShowing());
    RunSeconds(6);
    EXPECT_EQ(runs, 1);

    // An interstitial says nothing to the service of rewarded videos, which would report a view to the server.
    Testing::BusRecorder reports;
    Get<IAdvertisingController>().AddSubscriber(reports);
    EXPECT_EQ(Request(AdsShowingMode::OnQuit), std::pair(0, 1));
    EXPECT_THAT(reports.Of(Message::DataRequest), testing::IsEmpty());
}

TEST_F(InterstitialAdsTest, WithoutAClipOrAPlaceTheGameGoesOnAtOnce) {
    Manager().SetupService("MorvidAds", Parsed(R"({"beforeBattle": true})"));
    Clips().SetHasVideos(false);
    EXPECT_EQ(Request(AdsShowingMode::BeforeBattle), std::pair(1, 1));
    Clips().SetHasVideos(true);

    // Setting up the same service again replaces its mask: the false takes away the bit set above,
    // and the unknown place adds none, which leaves 0.
    Manager().SetupService("MorvidAds", Parsed(R"({"beforeBattle": false, "elsewhere": true})"));
    EXPECT_EQ(static_cast<int>(Manager().Services()[0]->Settings().showingMode), 0);
    EXPECT_EQ(Request(AdsShowingMode::Everywhere), std::pair(1, 1));

    Manager().SetupService("Elsewhere", Parsed(R"({"beforeBattle": true})"));
    EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("doesn't match received settings key \"Elsewhere\"")));
    log.ForgetWarnings();
}

TEST_F(InterstitialAdsTest, ANewRequestDropsTheOpenOnesContinuation) {
    Manager().SetupService("MorvidAds", Parsed(R"({"beforeBattle": true})"));
    int first = 0;
    int second = 0;
    Manager().Show(AdsShowingMode::BeforeBattle, [&first] { ++first; });
    RunSeconds(1);
    // The first clip is still open after one second, so this request finds a continuation waiting
    // and takes its place.
    Manager().Show(AdsShowingMode::BeforeBattle, [&second] { ++second; });
    RunSeconds(8);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Manager().IsShowing());
}

TEST_F(InterstitialAdsTest, AServicesClosingCallbackRunsOnce) {
    ThirdPartyAdsService& service = *Manager().Services()[0];
    int runs = 0;
    service.SetClosingCallback([&runs](bool) { ++runs; });
    // The copy and the callback that the service still holds share a single run: two calls through
    // the copy and one through the service count as one.
    const auto callback = service.ClosingCallback();
    callback(true);
    callback(true);
    service.ClosingCallback()(false);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace Orv
