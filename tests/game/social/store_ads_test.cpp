/*
 * Takes rewarded videos of the store's provider through request, load, show and end, and checks
 * what is reported on the bus. The plug-in underneath is local and can be told to have no videos,
 * to fail or to skip, and the provider turns its answers into one status for a request or show.
 * Timing matters throughout: an outcome comes on a later frame, and silence from the plug-in is
 * ended by a limit of one minute. The last test adds the advertising controller, which passes the
 * start and end of a view on to the server.
 */
#include "game/contracts/social/i_ads_video.h"
#include "game/contracts/social/i_advertising_controller.h"
#include "game/server_link/http/data_exchange.h"
#include "game/social/ads/ads_news.h"
#include "game/social/ads/local_interstitial_ads.h"
#include "game/social/ads/morvid_ads.h"
#include "social_fixture.h"

namespace Orv {
namespace {

/// The provider of the desktop store's plug-in, over this build's own plug-in, as the options set it up.
class StoreAds : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // The recorder subscribes after the start-up, so the reports begin empty for the test.
        Provider().AddSubscriber(sent);
    }

    IAdsMS& Provider() { return Get<IAdsMS>(); }
    LocalInterstitialAds& Plugin() { return dynamic_cast<LocalInterstitialAds&>(Get<IInterstitialAdPlugin>()); }

    std::vector<AdvertisingSwowStatus> Reports() const {
        std::vector<AdvertisingSwowStatus> reports;
        for (const auto& report : sent.Of(Message::AdvertisingShowStat))
            reports.push_back(Unpack<AdvertisingShowStatMessage>(report).status);
        return reports;
    }
    /// Asks for a video and waits for it to load.
    void Load() {
        // A show needs a loaded video, so the tests that play one call this first. The wait fails
        // the test if the placement doesn't become ready.
        Provider().RequestAdByPlacement(AdsPlacementName::Rewarded1);
        ASSERT_TRUE(RunUntil([&] { return Provider().AdsVideoContentInByPlacementReady(AdsPlacementName::Rewarded1); }));
    }

    Testing::BusRecorder sent;
};

TEST_F(StoreAds, ALoadedVideoIsReportedReadyAndItsRequestDoesNotTimeOut) {
    Load();
    const auto ready = sent.Of(Message::AdsVideoContentReady);
    ASSERT_EQ(ready.size(), 1u);
    EXPECT_EQ(ready[0].Get<TypeAdsSerevvice>(), TypeAdsSerevvice::AdsMS);
    // The wait is longer than the minute allowed for a request, so a timer left running after the
    // load would show up here as a report.
    RunSeconds(65);
    EXPECT_THAT(Reports(), testing::IsEmpty());
}

TEST_F(StoreAds, AShownVideoReportsHowItEndedOnceOnTheNextFrame) {
    using enum AdvertisingSwowStatus;
    // A clip that runs to its end counts as finished, and one closed early as skipped.
    const std::pair<bool, AdvertisingSwowStatus> cases[] = {{false, ShowFinised}, {true, ShowSkipped}};
    for (const auto& [isClosedEarly, outcome] : cases) {
        // Both cases use the same recorder, so the first outcome has to go before the second is
        // counted.
        sent.Clear();
        Load();
        Provider().ShowAdByPlacement(AdsPlacementName::Rewarded1);
        RunFrames(2);
        EXPECT_TRUE(KelGUI::WindowExists(KelWindow::AdsClip));
        if (isClosedEarly) {
            Plugin().Skip();
            EXPECT_THAT(Reports(), testing::IsEmpty()) << "the outcome waits for the frame";
            RunFrames(1);
        } else {
            // The window closes first and the report follows, hence one more frame after the wait.
            ASSERT_TRUE(RunUntil([] { return !KelGUI::WindowExists(KelWindow::AdsClip); }));
            RunFrames(1);
        }
        EXPECT_THAT(Reports(), testing::ElementsAre(outcome));
        // Past the minute that the show waited for an answer, nothing more comes.
        RunSeconds(65);
        EXPECT_THAT(Reports(), testing::ElementsAre(outcome));
        EXPECT_FALSE(KelGUI::WindowExists(KelWindow::AdsClip));
    }
}

TEST_F(StoreAds, ARequestThatThePluginLeavesUnansweredEndsAsNoneOnTheFrameAfterTheMinute) {
    using enum AdvertisingSwowStatus;
    // Without videos the plug-in gives no answer, which leaves the provider's own time limit to
    // end the request.
    Plugin().SetHasVideos(false);
    Provider().RequestAdByPlacement(AdsPlacementName::Rewarded2);
    // The two waits enclose the limit: nothing at 59.9 seconds, and the report by 60.1.
    RunSeconds(59.9f);
    EXPECT_THAT(Reports(), testing::IsEmpty());
    RunSeconds(0.2f);
    EXPECT_THAT(Reports(), testing::ElementsAre(None));
    EXPECT_THAT(sent.Of(Message::AdsVideoContentReady), testing::IsEmpty());
    // A later request starts a new minute of its own.
    Provider().RequestAdByPlacement(AdsPlacementName::Rewarded2);
    RunSeconds(30);
    // This request replaces the one made 30 seconds before and starts the minute again. After 40
    // more seconds the dropped one would be 70 seconds old, but the count stays at one; after
    // another 21 the new one is 61 seconds old and adds its own None.
    Provider().RequestAdByPlacement(AdsPlacementName::Rewarded2);
    RunSeconds(40);
    EXPECT_THAT(Reports(), testing::ElementsAre(None)) << "the first of the two was dropped";
    RunSeconds(21);
    EXPECT_THAT(Reports(), testing::ElementsAre(None, None));
}

TEST_F(StoreAds, ThePluginsErrorRecordFailsTheVideoAndAnyOtherErrorIsOnlyLogged) {
    using enum AdvertisingSwowStatus;
    // An error given as plain text is logged as a warning and doesn't end the request, while the
    // AdError record further down ends the show as failed.
    Plugin().FailNext(std::string("the overlay was slow to draw"));
    Provider().RequestAdByPlacement(AdsPlacementName::Rewarded1);
    RunSeconds(1);
    EXPECT_THAT(Reports(), testing::IsEmpty());
    EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("the overlay was slow to draw")));

    Load();
    // The failure is armed after the load, so that it meets the show and not the request.
    Plugin().FailNext(IInterstitialAdPlugin::AdError{.code = 7, .message = "playback broke"});
    Provider().ShowAdByPlacement(AdsPlacementName::Rewarded1);
    RunFrames(2);
    EXPECT_THAT(Reports(), testing::ElementsAre(ShowFailed));
    EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("playback broke")));
    EXPECT_THAT(log.Warnings(), testing::Contains("The ad did not finish due to an error."));
    // The failure must also stop the show's timer, or a second status would follow after the
    // minute.
    RunSeconds(65);
    EXPECT_THAT(Reports(), testing::ElementsAre(ShowFailed));
}

TEST_F(StoreAds, WithoutOurOwnClipsAForcedViewPlaysTheStoresVideoAndTheServerHearsItsStartAndEnd) {
    using enum AdvertisingSwowStatus;
    // With our own clips gone, the controller has to turn to the store's provider.
    dynamic_cast<MorvidAds&>(Get<IAdsMorvid>()).SetHasVideos(false);
    IAdvertisingController& ads = Get<IAdvertisingController>();
    Testing::BusRecorder requests;
    ads.AddSubscriber(requests);
    // The data is put in place by hand before the start message, because the controller reads from
    // it that the view is forced. The list of rewards may be empty.
    ads.advertisingData.emplace(Parsed(R"({"isForceAds": true, "rewardsData": []})"));
    ads.Reaction(Message::AdvertisingStart, {true});
    ASSERT_TRUE(RunUntil([] { return KelGUI::WindowExists(KelWindow::AdsClip); }));
    // One second more than the clip's length lets it end by itself, which gives the finished
    // status and not the skipped one.
    RunSeconds(Plugin().ClipSeconds() + 1);
    EXPECT_THAT(Reports(), testing::ElementsAre(ShowFinised));
    std::vector<DataKey> asked;
    // The keys are compared in the order of sending, so an end before its start would fail.
    for (const auto& request : requests.Of(Message::DataRequest)) asked.push_back(DataAddress::FromParameters(request).key);
    EXPECT_THAT(asked, testing::ElementsAre(DataKey::AdsWatchingStart, DataKey::AdsWatchingEnd));
}

}  // namespace
}  // namespace Orv
