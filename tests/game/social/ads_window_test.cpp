/*
 * Exercises the ads window, the advertising controller and the reward chains against the test
 * backend, with clips that can be skipped or declared absent. OpenOffer puts an offer into the
 * controller on the client's side, so the backend pays a reward only if the test has also written
 * that offer and a watched view into the player's ledger. Other tests skip the window and send
 * messages straight to the controller or the chains, some of them recording what the controller
 * sends with a BusRecorder.
 */
#include "engine/canvas/controls/drop_down.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/social/i_advertising_controller.h"
#include "game/economy/chains/chain_reward_claim.h"
#include "game/economy/chains/reward_chains_manager.h"
#include "game/menus/ads/ads_card_press.h"
#include "game/menus/ads/item_module.h"
#include "game/server_link/http/data_exchange.h"
#include "game/social/ads/local_interstitial_ads.h"
#include "game/social/ads/morvid_ads.h"
#include "social_fixture.h"

namespace Orv {
namespace {

class AdsWindowTest : public SocialTest {
protected:
    IAdvertisingController& Ads() { return Get<IAdvertisingController>(); }
    MorvidAds& Clips() { return dynamic_cast<MorvidAds&>(Get<IAdsMorvid>()); }
    /// Neither our own clips nor the desktop store's plug-in has a video to show.
    void WithoutVideos() {
        Clips().SetHasVideos(false);
        dynamic_cast<LocalInterstitialAds&>(Get<IInterstitialAdPlugin>()).SetHasVideos(false);
    }

    ItemModule& Card(int index) {
        auto* card = dynamic_cast<ItemModule*>(KelGUI::GetController(KelItem::ItemModule, index));
        // Throwing ends the test with a message where a null card would be dereferenced.
        if (!card) throw std::runtime_error("no such card");
        return *card;
    }

    /// Tells the open windows of a UI event, as the screens' services would.
    static void Raise(KelEvent e, const KelParams& param) { KelGUI::Event(e, param); }

    /// Opens the ads window on an offer that the server never made, with every reward ready to take.
    void OpenOffer(std::string_view rewards) {
        // The rewards are pasted in as they stand, so they must be a JSON array; the doubled
        // braces are fmt's way to write single ones.
        Ads().advertisingData.emplace(
            Parsed(fmt::format(R"({{"isForceAds": false, "adsWatches": 5, "rewardsData": {}}})", rewards)));
        KelGUI::Show(KelWindow::AdvertisingModule, {true});
        RunSeconds(1);
    }
};

TEST_F(AdsWindowTest, ACardPaysTheSoldierChosenByItsPlaceInTheList) {
    OpenOffer(R"([{"id": 7, "type": "Ammunition", "value": 50}, {"id": 8, "type": "Money", "entity": "Silver", "value": 100}])");
    std::vector<int> bought;
    for (IUIUnit* unit : Get<IUI>().OwnedUnits()) {
        if (unit->Status() == Status::Bought) bought.push_back(unit->ID());
    }
    // Without a bought soldier the loop below would check nothing and still pass.
    ASSERT_FALSE(bought.empty());
    ItemModule& ammunition = Card(0);
    EXPECT_EQ(ammunition.OptionUnits(), bought);
    DropDown& list = *ammunition.Owner().GetComponentInChildren<DropDown>();
    // The option is an index into the bought soldiers and not an ID: option 0 must give the first
    // bought soldier's ID.
    for (int option = 0; option < static_cast<int>(bought.size()); ++option) {
        list.SetValue(option);
        EXPECT_EQ(ammunition.CurrenTankInDropdown(), bought[static_cast<std::size_t>(option)]);
    }
    EXPECT_TRUE(Card(1).OptionUnits().empty());
    // A reward that goes to no soldier has no options and reports 0 as the chosen one.
    EXPECT_EQ(Card(1).CurrenTankInDropdown(), 0);
}

// The server's refusal leaves the card taken; only the link's box of a reward request that failed gives it back.
TEST_F(AdsWindowTest, OnlyAFailedTakeGivesTheCardBack) {
    OpenOffer(R"([{"id": 8, "type": "Money", "entity": "Silver", "value": 100}])");
    const std::int64_t silver = Me().Balance().Silver();
    ItemModule& card = Card(0);
    card.TakeButton().View().Click();
    // The card is locked by the click itself, before the server has answered.
    EXPECT_FALSE(card.View().IsEnabled());
    RunSeconds(1);
    EXPECT_EQ(Me().Balance().Silver(), silver);
    EXPECT_FALSE(card.View().IsEnabled()) << "refused";
    EXPECT_EQ(card.TakeButton().View().GetWidget("Text")->Text(), "Taking...");
    log.TakeErrors("/ads/reward");

    // This box stands for a connection failure of the reward request, which its text names; after
    // it the player may take the reward again.
    Raise(KelEvent::MessageBox, PackEvent(MessageBoxMessage{.type = MessageBoxType::Disconnect,
                                                            .title = "UI_MB_ApplicationErrorTitle",
                                                            .text = "AdsGetReward: timed out",
                                                            .accept = "UI_Quit"}));
    RunSeconds(0.5f);
    EXPECT_TRUE(card.View().IsEnabled());
    EXPECT_EQ(card.TakeButton().View().GetWidget("Text")->Text(), "Take");
}

TEST_F(AdsWindowTest, ATakenRewardKeepsItsCardGreenAndIsPaidOnce) {
    constexpr std::string_view kOffer = R"([{"id": 8, "type": "Money", "entity": "Silver", "value": 100},
                                            {"id": 9, "type": "Money", "entity": "Gold", "value": 5}])";
    // The backend now knows both rewards but holds a watched view for reward 8 alone, so the first
    // card can be paid and the second cannot.
    EditMe([&](Backend::Player& player) {
        Json& ads = player.ledger["videoAds"];
        ads["offer"] = Parsed(kOffer);
        ads["left"] = 5;
        ads["views"] = Parsed(R"({"8": {"startedAt": 0, "isWatched": true}})");
    });
    OpenOffer(kOffer);
    const std::int64_t silver = Me().Balance().Silver();
    // Green is read from which button is shown: the take button is active and the video button is
    // not.
    const auto isGreen = [](ItemModule& card) {
        return card.TakeButton().Owner().IsActive() && !card.VideoButton().Owner().IsActive();
    };
    Card(0).TakeButton().View().Click();
    RunSeconds(2);
    EXPECT_EQ(Me().Balance().Silver(), silver + 100);
    EXPECT_TRUE(isGreen(Card(0)));
    EXPECT_FALSE(isGreen(Card(1))) << "the other card asks for its own video";
    EXPECT_EQ(Card(0).TakeButton().View().GetWidget("Text")->Text(), "Taking...");
    // Another card's video ends: it turns green, and the card taken stays as it is.
    Raise(KelEvent::Button, PackEvent(AdsCardPress{.card = 1, .isVideo = true}));
    // The status carries no card, so the press sent just before it tells the window whose video
    // has ended.
    Raise(KelEvent::AdvertisingShowStat, {AdvertisingSwowStatus::ShowFinised});
    RunSeconds(0.5f);
    EXPECT_TRUE(isGreen(Card(1)));
    EXPECT_TRUE(isGreen(Card(0)));
    EXPECT_EQ(Card(0).TakeButton().View().GetWidget("Text")->Text(), "Taking...");

    // Taken again from a window opened anew, the reward is refused; the player reads the server's words, never a code.
    screens.events.clear();
    KelGUI::Kill({KelWindow::AdvertisingModule});
    RunSeconds(1);
    // The new window does not remember the payment, so the card can be clicked again; the
    // backend's refusal keeps the balance at one payment of 100.
    OpenOffer(kOffer);
    Card(0).TakeButton().View().Click();
    RunSeconds(2);
    EXPECT_EQ(Me().Balance().Silver(), silver + 100);
    std::vector<std::string> boxes;
    for (const KelParams& box : screens.events[KelEvent::MessageBox]) boxes.push_back(box.Get<std::string>(1));
    EXPECT_EQ(boxes, std::vector<std::string>{"UI_MB_Advertising_AWARD_RECEIVED"});
    EXPECT_FALSE(Card(0).View().IsEnabled()) << "only a request that failed gives the card back";
    log.TakeErrors("/ads/reward");
}

TEST_F(AdsWindowTest, AForcedViewWithoutAVideoUnlocksTheScreen) {
    Testing::BusRecorder sent;
    Ads().AddSubscriber(sent);
    WithoutVideos();
    Ads().advertisingData.emplace(Parsed(R"({"isForceAds": true, "rewardsData": []})"));
    Ads().Reaction(Message::AdvertisingStart, {true});
    // Twelve seconds give the controller time to give up on a video, and the checks below count on
    // that having happened.
    RunSeconds(12);
    const auto locks = sent.Of(Message::LockUI);
    // The lock must be followed by exactly one release, or the player would be left with a blocked
    // screen.
    ASSERT_EQ(locks.size(), 2u);
    EXPECT_TRUE(locks[0].Get<bool>());
    EXPECT_FALSE(locks[1].Get<bool>());
    EXPECT_EQ(sent.Of(Message::AdvertisingShowStat).size(), 1u);
    // Nor its end: the server refuses to end a view that never started.
    for (const auto& request : sent.Of(Message::DataRequest)) {
        const DataKey key = DataAddress::FromParameters(request).key;
        EXPECT_NE(key, DataKey::AdsWatchingStart);
        EXPECT_NE(key, DataKey::AdsWatchingEnd);
    }
    EXPECT_FALSE(KelGUI::WindowExists(KelWindow::AdvertisingModule));
}

TEST_F(AdsWindowTest, AChainsVideoThatCannotPlayLetsTheChainAskAgain) {
    auto& chains = dynamic_cast<RewardChainsManager&>(Get<IRewardChain>());
    WithoutVideos();
    chains.Reaction(Message::GetChainReward, Pack(ChainRewardClaim{.window = std::string(RewardChainsManager::kCalendar),
                                                                   .vehicleId = "1",
                                                                   .mode = RewardChainsManager::kAfterVideo}));
    // The claim sets this flag at once; if it stayed set after the video failed, the chain could
    // not ask again.
    EXPECT_TRUE(chains.AdvertisingStartedSeeing());
    RunSeconds(12);
    EXPECT_FALSE(chains.AdvertisingStartedSeeing());
    EXPECT_FALSE(chains.RewardChainDataForPlayer()->isCreditedToday);
}

TEST_F(AdsWindowTest, TheServerHearsTheEndOfAViewOnlyAfterItsStartAndOnlyOnce) {
    Testing::BusRecorder sent;
    Ads().AddSubscriber(sent);
    const auto asked = [&](DataKey key) {
        // The lambda's parameter is generic, so the template keyword is needed for Get to be
        // parsed as a template.
        return std::ranges::count(sent.Of(Message::DataRequest), key,
                                  [](const auto& request) { return request.template Get<DataKey>(); });
    };
    // A provider's report with no view behind it.
    Ads().Reaction(Message::AdvertisingShowStat, {AdvertisingSwowStatus::ShowFailed});
    RunSeconds(1);
    EXPECT_EQ(asked(DataKey::AdsWatchingEnd), 0);

    // A clip skipped at once ends before the server has answered its start.
    Ads().advertisingData.emplace(Parsed(R"({"isForceAds": true, "rewardsData": []})"));
    Ads().Reaction(Message::AdvertisingStart, {true});
    ASSERT_TRUE(RunUntil([&] { return asked(DataKey::AdsWatchingStart) > 0; }));
    // The start has been sent here but may still be unanswered, so the controller must not lose
    // this early end.
    Clips().Skip();
    Ads().Reaction(Message::AdvertisingShowStat, {AdvertisingSwowStatus::ShowSkipped});
    RunSeconds(1);
    // A repeated report about the same view must not send a second end.
    Ads().Reaction(Message::AdvertisingShowStat, {AdvertisingSwowStatus::ShowSkipped});
    RunSeconds(1);
    EXPECT_EQ(asked(DataKey::AdsWatchingStart), 1);
    EXPECT_EQ(asked(DataKey::AdsWatchingEnd), 1);
}

}  // namespace
}  // namespace Orv
