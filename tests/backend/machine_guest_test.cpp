#include "backend/server/machine_guest.h"

#include "support/backend_fixture.h"

namespace Backend {
namespace {

class MachineGuest : public BackendTest {
protected:
    /// Starts the game on `player`, as each start does, so that he is the one who played last.
    void Start(TestClient& player) {
        now += 60;
        player.Post("/options/load");
        player.Post("/player/save", {{"lastTimestamp", "0"}});
    }

    /// The player id that a game which knows only `device` plays as.
    int PlayerOf(const std::string& device) {
        TestClient game(server);
        game.device = device;
        game.token.clear();
        return game.Post("/options/load")["playerId"].AsInt();
    }
};

TEST_F(MachineGuest, IsThePlayerWhoPlayedLastAndGetsADeviceOfHisOwn) {
    TestClient second(server);
    const int first = client.Post("/options/load")["playerId"].AsInt();
    Start(second);
    Start(client);
    const auto device = HandBackLastGuest(server);
    ASSERT_TRUE(device.has_value());
    EXPECT_NE(*device, client.device);
    EXPECT_EQ(PlayerOf(*device), first);
    EXPECT_EQ(PlayerOf(client.device), first) << "the old device still works";

    Start(second);
    EXPECT_NE(PlayerOf(HandBackLastGuest(server).value()), first);
}

TEST_F(MachineGuest, IsNobodyOnAnEmptyServerOrWhenTheLastPlayerSignsInByEmail) {
    Router empty{{}};
    EXPECT_EQ(HandBackLastGuest(empty), std::nullopt);

    Start(client);
    client.Post("/account/register", {{"email", "moss@example.org"}, {"password", "heather"}});
    EXPECT_EQ(HandBackLastGuest(server), std::nullopt);
}

}  // namespace
}  // namespace Backend
