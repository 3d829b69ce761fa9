/*
 * Checks how daily reward chains are read from the server's data, claimed and paid out. Tests call
 * the manager's Reaction() directly with packed messages, as if they had come over the bus, and
 * watch what it sends through a recorder. A claim leads to a data request, its answer changes the
 * balance and marks the day as credited, and that mark then stops further claims.
 */
#include "game/contracts/economy/donation_type.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/economy/bank/bank_page_request.h"
#include "game/economy/chains/chain_reward_claim.h"
#include "game/economy/chains/reward_chains_manager.h"
#include "game/game_data/start_up/summary_data_message.h"
#include "game/server_link/http/data_exchange.h"
#include "game/social/social_fixture.h"

namespace Orv {
namespace {

using namespace RewardChains;

class RewardChainsTest : public SocialTest {
protected:
    RewardChainsManager& Chains() { return dynamic_cast<RewardChainsManager&>(Get<IRewardChain>()); }

    void ReadOptions(std::string_view chains) {
        // Wraps the chains in the object the manager expects. The doubled braces are format's
        // escape for single ones, so the text passed in stays plain JSON.
        Chains().Reaction(Message::ServerDataReceived,
                          SummaryDataMessage{.dailyChainActions = Parsed(fmt::format(R"({{"dailyChainRewards": {}}})", chains))}
                              .ToParameters());
    }

    // The window defaults to the calendar, the one whose claims the manager answers in these
    // tests. The half second gives the answer time to arrive, so callers can check the result
    // straight away.
    void Claim(int mode, std::string_view window = RewardChainsManager::kCalendar) {
        Chains().Reaction(Message::GetChainReward,
                          Pack(ChainRewardClaim{.window = std::string(window), .vehicleId = "1", .mode = mode}));
        RunSeconds(0.5f);
    }

    std::int64_t Silver() { return Me().Balance().Silver(); }
};

TEST_F(RewardChainsTest, TheChainsAndThePlayersPlaceComeFromTheServer) {
    ASSERT_TRUE(Chains().HasRewardChains());
    ASSERT_TRUE(Chains().RewardChainsDataDict().has_value());
    EXPECT_EQ(Chains().RewardChainsDataDict()->size(), 2u);
    const auto& place = Chains().RewardChainDataForPlayer();
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->currentChainId, 1);
    EXPECT_EQ(place->currentDay, 0);
    EXPECT_FALSE(place->isCreditedToday);

    const auto* awards = Chains().GetActualDictOfRewardOrNull();
    ASSERT_NE(awards, nullptr);
    // Days count from 0, so currentDay 0 is the entry at 0, worth 1000 silver. The same amount in
    // gold must not count as equal.
    ASSERT_EQ(awards->size(), 7u);
    EXPECT_TRUE(awards->At(0)->Equals(RewardChainsItemMoney(CurrencyType::Silver, 1000)));
    EXPECT_FALSE(awards->At(0)->Equals(RewardChainsItemMoney(CurrencyType::Gold, 1000)));
    EXPECT_EQ(awards->At(1)->GetValue(), "1");
}

TEST_F(RewardChainsTest, AChainWithARewardThatCannotBePaidIsLeftOut) {
    // Spelled "Money" here and "money" in the third case, which gets past the type and fails for
    // its missing value: the case of the letters does not matter.
    constexpr std::string_view kPaid = R"({"type": "Money", "currency": "Silver", "value": 10})";
    const struct {
        std::string_view reward;
        std::string_view error;
    } cases[] = {
        {R"({"type": "module"})", "Error while parsing IRewardChainsAbstractItem type data"},
        {R"({"type": "none"})", "itemType == ItemType.none"},
        {R"({"type": "money", "currency": "Silver"})", "_allDatareceived: False"},
        {R"({"type": "consumable", "consumableId": 51, "amount": 1, "slotType": 14})", "_allDatareceived: False"},
    };
    for (const auto& [reward, error] : cases) {
        // The reward under test stands just among the second chain's adsAwards, with valid ones
        // around it. One bad reward thus drops its whole chain, while the first chain stays.
        ReadOptions(fmt::format(R"({{"1": {{"id": 1, "clientNameKey": "A", "defaultAwards": [{0}], "adsAwards": [{0}],
                                       "vipAwards": [{0}]}},
                                  "2": {{"id": 2, "clientNameKey": "B", "defaultAwards": [{0}], "adsAwards": [{1}],
                                       "vipAwards": [{0}]}}}})",
                                kPaid, reward));
        ASSERT_TRUE(Chains().RewardChainsDataDict().has_value()) << reward;
        EXPECT_TRUE(Chains().RewardChainsDataDict()->Contains(1)) << reward;
        EXPECT_FALSE(Chains().RewardChainsDataDict()->Contains(2)) << reward;
        EXPECT_TRUE(log.TakeErrors(error)) << reward;
        log.TakeErrors("");
    }

    // A bare number where a reward object belongs breaks the reading as a whole, not just one
    // chain. The dictionary from the last case is then gone too, yet HasRewardChains() stays true.
    ReadOptions(R"({"1": {"id": 1, "clientNameKey": "A", "defaultAwards": [3], "adsAwards": [], "vipAwards": []}})");
    EXPECT_FALSE(Chains().RewardChainsDataDict().has_value());
    EXPECT_TRUE(Chains().HasRewardChains());
    EXPECT_TRUE(log.TakeErrors("There is error while parsing DailyBonusData:"));
    // Without a dictionary the getter returns null and logs an error, so callers have to check the
    // result.
    EXPECT_EQ(Chains().GetActualDictOfRewardOrNull(), nullptr);
    EXPECT_TRUE(log.TakeErrors("There is no actual dictionary of rewards"));
}

TEST_F(RewardChainsTest, TheDaysRewardIsPaidOnceForTheChosenSoldier) {
    Testing::BusRecorder sent;
    Chains().AddSubscriber(sent);
    const std::int64_t before = Silver();
    // A claim from another window is ignored: it sends neither a request nor a lock.
    Claim(RewardChainsManager::kDirect, "WndShop");
    EXPECT_TRUE(sent.messages.empty());

    Claim(RewardChainsManager::kDirect);
    const auto requests = sent.Of(Message::DataRequest);
    ASSERT_EQ(requests.size(), 1u);
    const auto& fields = requests[0].Get<TextFields>();
    // The chosen vehicle travels as text inside the JSON. The isAds field is absent because this
    // claim does not follow a video.
    EXPECT_EQ(fields.ValueOr("data", ""), R"({"tankId":"1"})");
    EXPECT_FALSE(fields.Contains("isAds"));
    // Day 0 of the player's chain pays 1000 silver, added once.
    EXPECT_EQ(Silver(), before + 1000);
    EXPECT_TRUE(Chains().RewardChainDataForPlayer()->isCreditedToday);
    EXPECT_EQ(sent.Of(Message::MessageBox).size(), 1u);

    // A second claim on the same day, directly or after a video, would only be refused: it is not sent.
    Claim(RewardChainsManager::kDirect);
    Claim(RewardChainsManager::kAfterVideo);
    EXPECT_FALSE(Chains().AdvertisingStartedSeeing());
    EXPECT_EQ(sent.Of(Message::DataRequest).size(), 1u);
    EXPECT_EQ(Silver(), before + 1000);
    // One lock and one unlock, both from the first claim. The refused ones must not lock the
    // screen, as no answer would come to unlock it.
    EXPECT_EQ(sent.Of(Message::LockUI).size(), 2u);
    EXPECT_EQ(sent.Of(Message::MessageBox).size(), 1u);
}

TEST_F(RewardChainsTest, AVideoThatEndsWhileTheRewardIsClaimedDirectlyClaimsNothingMore) {
    Testing::BusRecorder sent;
    Chains().AddSubscriber(sent);
    const std::int64_t before = Silver();
    // Both in one frame: the direct claim is still on its way when the video's end asks for the reward.
    Chains().Reaction(Message::GetChainReward, Pack(ChainRewardClaim{.window = std::string(RewardChainsManager::kCalendar),
                                                                     .vehicleId = "1",
                                                                     .mode = static_cast<int>(RewardChainsManager::kDirect)}));
    // The answer to the first claim has not arrived, so isCreditedToday cannot stop this one yet.
    // The manager has to know that a request is under way.
    Chains().Reaction(
        Message::DataResponse,
        DataResponse{.key = DataKey::AdsWatchingEnd, .success = true, .answer = Box(JsonPrefs(Parsed(R"({"adsRequester": 2})")))}
            .ToParameters());
    RunSeconds(0.5f);
    EXPECT_EQ(sent.Of(Message::DataRequest).size(), 1u);
    // Paid once: a second request would show here as before + 2000 if the server granted it too.
    EXPECT_EQ(Silver(), before + 1000);
    EXPECT_TRUE(Chains().RewardChainDataForPlayer()->isCreditedToday);
}

TEST_F(RewardChainsTest, EveryAnswerUnlocksTheScreenAndOnlyASuccessShowsTheAward) {
    const auto answer = [&](bool success, Value reader) {
        // A new recorder for each answer, so the counts of locks and boxes start from zero every
        // time.
        Testing::BusRecorder sent;
        Chains().AddSubscriber(sent);
        // The answer is handed over without a claim before it, which allows failures and reward
        // states to be chosen freely.
        Chains().Reaction(
            Message::DataResponse,
            DataResponse{.key = DataKey::RewardChainsGetReward, .success = success, .answer = reader}.ToParameters());
        std::vector<std::string> boxes;
        for (const auto& box : sent.Of(Message::MessageBox)) boxes.push_back(Unpack<MessageBoxMessage>(box).text);
        const auto locks = sent.Of(Message::LockUI);
        // The size is tested first, so locks[0] is not read from an empty list. The single message
        // must carry false, which unlocks.
        EXPECT_TRUE(locks.size() == 1 && !locks[0].Get<bool>());
        Chains().RemoveSubscriber(sent);
        return boxes;
    };
    EXPECT_THAT(answer(false, Value()), testing::IsEmpty());
    EXPECT_THAT(answer(false, Box(JsonPrefs(Parsed(R"({"status": 0})")))), testing::IsEmpty());
    // Checked before the first success below, since all the answers act on the same manager and
    // the mark stays set after that.
    EXPECT_FALSE(Chains().RewardChainDataForPlayer()->isCreditedToday);
    EXPECT_THAT(answer(true, Box(JsonPrefs(Parsed(R"({"status": 1, "reward_status": 2})")))),
                testing::ElementsAre("UI_MB_RewardChain_Received"));
    EXPECT_TRUE(Chains().RewardChainDataForPlayer()->isCreditedToday);
    // Also a success, but a reward_status of 3 shows the text for a refund where 2 showed the one
    // for a reward received.
    EXPECT_THAT(answer(true, Box(JsonPrefs(Parsed(R"({"status": 1, "reward_status": 3})")))),
                testing::ElementsAre("UI_MB_Reward_REWARD_REFUNDED"));
}

TEST_F(RewardChainsTest, AVipRewardTakesOthersToTheBank) {
    Testing::BusRecorder ui;
    // Listens to the UI rather than to the chains, because the request for the bank page goes out
    // from there.
    Get<IUI>().AddSubscriber(ui);
    Claim(RewardChainsManager::kAsVip);
    const auto requests = ui.Of(Message::DataRequest);
    ASSERT_FALSE(requests.empty());
    const auto page = Unpack<BankPageRequest>(requests[0]);
    EXPECT_EQ(page.key, DataKey::GetBankItems);
    EXPECT_EQ(page.donation, DonationType::Premium);
    // Being sent to the bank is not a claim, so the day's reward remains open.
    EXPECT_FALSE(Chains().RewardChainDataForPlayer()->isCreditedToday);
}

}  // namespace
}  // namespace Orv
