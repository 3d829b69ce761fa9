/*
 * Runs a GamesContainer through offers, install checks and rewards. Offer writes the list into the
 * shared options and then sends ProfileUpdated, which makes the container take it up. From then on
 * the container looks at one package per period, asking the fixture's set of installed packages
 * instead of the device. The reward and the status of an offer are read back from the player's
 * profile.
 */
#include "game/social/offers/games_container.h"

#include "engine/window/window.h"
#include "game/contracts/game_data/server_options.h"
#include "game/contracts/social/player_action_request.h"
#include "social_fixture.h"

namespace Orv {
namespace {

/// A container of the test's own, made as the project makes its one, with the device's applications decided by the test.
class GamesContainerTest : public SocialTest {
protected:
    void SetUp() override {
        // Has to come first, because the world and the active container used below belong to the
        // running game.
        SocialTest::SetUp();
        made = &Game().GetWorld().CreateObject("Games").AddComponent<GamesContainer>();
        made->Inject(Container::Active());
        // The lambda reads the fixture's set on each call, so a package inserted later is found at
        // the next check.
        made->UseInstallCheck([this](const std::string& bundleId) { return installed.contains(bundleId); });
        RunFrames(1);
    }

    GamesContainer& container() { return *made; }
    void Offer(std::vector<GameOffer> offers) {
        // Replaces the whole list, so an empty one withdraws every offer.
        IGameData::Options().gamesOffers = std::move(offers);
        container().Reaction(Message::ProfileUpdated, {});
    }
    static GameOffer Offered(const std::string& id) {
        return {.id = id,
                .enabled = true,
                .displayName = id,
                .bundleId = "org.brakmoor." + id,
                .url = "https://brakmoor.example/" + id};
    }
    std::int64_t Gold() { return Me().Balance().Gold(); }

    std::set<std::string> installed;
    GamesContainer* made = nullptr;
};

TEST_F(GamesContainerTest, LooksAtTheGamesInTurnAndReportsAnInstallOnceWithItsReward) {
    Offer({Offered("convoy"), Offered("harbour")});
    ASSERT_TRUE(container().IsChecking());
    EXPECT_EQ(container().Queue(), (std::vector<std::string>{"org.brakmoor.convoy", "org.brakmoor.harbour"}));
    // Just over one period allows one check: convoy is not installed and goes to the back of the
    // queue.
    RunSeconds(GamesContainer::kCheckSeconds + 0.1f);
    EXPECT_EQ(container().Queue(), (std::vector<std::string>{"org.brakmoor.harbour", "org.brakmoor.convoy"}));

    // Offering the same games again must leave two entries in the queue, not four.
    Offer({Offered("convoy"), Offered("harbour")});
    EXPECT_EQ(container().Queue().size(), 2u);

    // The reward is for an install that the offer led to: the player pressed it first.
    const std::int64_t before = Gold();
    Tell(Message::PlayerActionRequest,
         Pack(OurGameRequest{.action = PlayerActionRequest::OurGame, .item = container().Games()[0].get()}));
    RunSeconds(0.5f);
    installed.insert("org.brakmoor.convoy");
    // Harbour stands first in the queue, so one period may go to it before convoy's turn comes.
    RunSeconds(2 * GamesContainer::kCheckSeconds);
    EXPECT_EQ(Gold(), before + 50);
    EXPECT_EQ(container().Queue(), (std::vector<std::string>{"org.brakmoor.harbour"}));
    ASSERT_EQ(container().Games().size(), 2u);
    EXPECT_EQ(container().Games()[0]->Status(), Status::Installed);
    EXPECT_EQ(container().Games()[1]->Status(), Status::Unlocked);

    bool answered = false;
    // A second report of the same install is answered as a success but pays nothing more: the gold
    // stays at 50 above the start.
    container().OfferInstalled("org.brakmoor.convoy", [&](bool success) { answered = success; });
    RunSeconds(0.5f);
    EXPECT_TRUE(answered);
    EXPECT_EQ(Gold(), before + 50);
}

TEST_F(GamesContainerTest, AGameThatTheProfileMarksInstalledIsNeverCheckedAndNoOffersMeanNoLoop) {
    // The mark must be in the profile before the offer arrives. The set of installed packages is
    // empty here, so the status can come only from the profile.
    EditMe([](Backend::Player& player) { player.profile["TamricOffers"]["org.brakmoor.convoy"]["status"] = "installed"; });
    Offer({Offered("convoy")});
    ASSERT_EQ(container().Games().size(), 1u);
    EXPECT_EQ(container().Games()[0]->Status(), Status::Installed);
    EXPECT_FALSE(container().IsChecking());

    Offer({});
    EXPECT_TRUE(container().Games().empty());
    EXPECT_FALSE(container().IsChecking());
}

TEST_F(GamesContainerTest, TheOurGameActionReportsTheClickAndOpensTheStorePage) {
    // A card of the window's own list knows its game by package, and the offer's id comes from the server's options.
    Offer({Offered("convoy")});
    // This card is not one of the container's games, and its address differs from the offer's, so
    // the check below shows that the card's own page is opened.
    auto card = std::make_shared<GameItem>();
    card->bundleId = "org.brakmoor.convoy";
    card->urlPM = "https://brakmoor.example/games/convoy";
    Tell(Message::PlayerActionRequest, Pack(OurGameRequest{.action = PlayerActionRequest::OurGame, .item = card.get()}));
    EXPECT_EQ(System<Window>().LastOpenedUrl(), "https://brakmoor.example/games/convoy");
    RunSeconds(0.5f);
    // The fallback is Installed, so an absent entry fails the check just as a wrong status would.
    EXPECT_EQ(Me().TamricOffers().ValueOr("org.brakmoor.convoy", TamricOffersStatus::Installed), TamricOffersStatus::Clicked);
}

}  // namespace
}  // namespace Orv
