#include "backend/server/machine_guest.h"

#include "support/backend_fixture.h"
#include "support/engine_temporary_folder.h"

namespace Backend {
namespace {

/// The built-in server of a machine, on which its game has played.
class MachineGuest : public testing::Test {
protected:
    /// Starts the game on `player`, as each start does, so that he is the one who played last.
    void Start(TestClient& player) {
        now += 60;
        player.Post("/options/load");
        player.Post("/player/save", {{"lastTimestamp", "0"}});
    }

    /// The player id that a game which knows only `device` plays as.
    int PlayerOf(Router& server, const std::string& device) {
        TestClient game(server);
        game.device = device;
        game.token.clear();
        return game.Post("/options/load")["playerId"].AsInt();
    }

    double now = 1'800'000'000;
    Router server{{.isMachinesOwn = true, .clock = [this] { return now; }, .seed = 1}};
    TestClient client{server};
};

TEST_F(MachineGuest, IsThePlayerWhoPlayedLastAndGetsADeviceOfHisOwn) {
    TestClient second(server);
    const int first = client.Post("/options/load")["playerId"].AsInt();
    Start(second);
    Start(client);
    const auto soldier = FindMachineSoldier(server);
    ASSERT_TRUE(soldier.has_value());
    EXPECT_EQ(soldier->nickName, "Recruit" + std::to_string(first));
    EXPECT_NE(soldier->device, client.device);
    EXPECT_EQ(PlayerOf(server, soldier->device), first);
    EXPECT_EQ(PlayerOf(server, client.device), first) << "the old device still works";

    Start(second);
    EXPECT_NE(PlayerOf(server, FindMachineSoldier(server).value().device), first);
}

TEST_F(MachineGuest, IsNamedWithoutADeviceWhenHeSignsInByEmail) {
    Router empty{{.isMachinesOwn = true}};
    EXPECT_FALSE(FindMachineSoldier(empty).has_value());

    Start(client);
    client.Post("/account/register", {{"email", "moss@example.org"}, {"password", "heather"}});
    const auto soldier = FindMachineSoldier(server);
    ASSERT_TRUE(soldier.has_value());
    EXPECT_FALSE(soldier->nickName.empty());
    EXPECT_EQ(soldier->device, "");
}

TEST(MachineSoldiers, AreNeverThePlayersOfAServerThatOthersReach) {
    const Testing::TemporaryFolder folder;
    double now = 1'800'000'000;
    {
        // Pointed at the game's own folder, a shared server takes in other machines' players.
        Router shared{{.stateFolder = folder.Path(), .clock = [&now] { return now; }, .seed = 1}};
        TestClient stranger(shared);
        stranger.Post("/options/load");
        stranger.Post("/player/save", {{"lastTimestamp", "0"}});
    }
    Router own{{.isMachinesOwn = true, .stateFolder = folder.Path(), .clock = [&now] { return now; }, .seed = 1}};
    EXPECT_FALSE(FindMachineSoldier(own).has_value());
}

}  // namespace
}  // namespace Backend
