/*
 * Runs a server list against a scripted HTTP server and a fake room service, and checks which
 * server it approves, which protocol it passes on and which region it picks. MakeList sets the
 * saved choice and the bindings before it creates the list; the tests then let time pass for the
 * pings or send the messages that a player's choice would cause. The build's debug flag is set
 * before MakeList by the test that needs it.
 */
#include "game/server_link/http/server_list.h"

#include "engine/scene/template.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/realtime/i_photon_controller.h"
#include "game/contracts/ui_layer/game_settings.h"
#include "game/server_link/http/server_choice_messages.h"
#include "support/fake_build.h"
#include "support/link_fixture.h"

namespace Orv {
namespace {

/// A room service whose regions the test reports.
struct ScriptedRegions final : IPhotonController {
    void StartPingRegions() override { isPinging = true; }
    void StopPingRegions() override { isPinging = false; }
    void SetRegion(const std::string& code) override { region = code; }
    void SetProtocol(ConnectionProtocol asked) override { protocol = asked; }

    bool isPinging = false;
    std::string region;
    std::optional<ConnectionProtocol> protocol;
};

class ServerListTest : public Testing::LinkTest {
protected:
    ServerListTest() {
        // "eu" stands here twice, as the main region and among the additional ones, yet it appears
        // once among the available regions.
        m_server.Answer(R"({"region": "eu", "protocol": "websocket", "additionalRegions": ["us", "eu", "asia"]})");
    }

    /// A list of its own beside the game's: the second server is for debugging, and the last is down.
    ServerList& MakeList(int savedIndex = -1) {
        Connect();
        KeyValueStore::Current().SetInt("ChosenPhotonServer", savedIndex);
        Container::Project().Bind<IPhotonController>().ToInstance(regions);
        Container::Project().Bind<IDevelopmentData>().ToInstance(build);
        // "@" becomes the scripted server's address, so A and B answer and are counted by Pings,
        // while C is never counted.
        const std::string servers =
            Replace(R"([{"name": "A", "url": "@", "protocol": "WebSocketSecure"}, {"name": "B", "url": "@", "debug": true},
            {"name": "C", "url": "http://127.0.0.1:1"}])",
                    "@", m_server.Url());
        auto& list = *Instantiate(*Template::Parse(R"({"components": {"ServerList": {"servers": )" + servers + "}}}"))
                          .GetComponent<ServerList>();
        // The list gets one frame to start before its subscribers are replaced, so messages sent
        // in that frame are not recorded.
        RunFrames(1);
        list.Subscribers().clear();
        list.AddSubscriber(heard);
        return list;
    }

    std::size_t Pings() const { return m_server.Forms().size(); }

    ScriptedRegions regions;
    FakeBuild build;

private:
    Testing::ScriptedServer m_server{""};
};

TEST_F(ServerListTest, AReleaseBuildApprovesItsLastPublicServerEvenWhenThatIsDown) {
    ServerList& list = MakeList();
    EXPECT_EQ(list.ShortServerName(), "00");
    RunSeconds(1);
    // The debugging server B is not pinged in a release build, which leaves A as the one request.
    EXPECT_EQ(Pings(), 1u);
    EXPECT_EQ(Unpack<ServerApprovedMessage>(heard.Of(Message::ServerApproved).at(0)).url, "http://127.0.0.1:1");
    EXPECT_EQ(regions.protocol, ConnectionProtocol::Tcp) << "the default of a server that has not answered";
    EXPECT_TRUE(list.Servers()[0]->Active());
    EXPECT_EQ(list.Servers()[2]->Ping(), 999);
}

TEST_F(ServerListTest, ADebugBuildTakesTheSavedChoiceAndThePlayersPickIfItIsListed) {
    build.isDebug = true;
    ServerList& list = MakeList(1);
    RunSeconds(1);
    EXPECT_EQ(Pings(), 2u);
    EXPECT_EQ(list.ServerName(), "B");
    EXPECT_EQ(regions.protocol, ConnectionProtocol::WebSocket) << "the answer's";

    list.Reaction(Message::ServerPicked, Pack(ServerPickedMessage{.index = 3}));
    EXPECT_TRUE(log.TakeErrors("no server 3"));
    list.Reaction(Message::ServerPicked, Pack(ServerPickedMessage{.index = 0}));
    EXPECT_EQ(list.ServerName(), "A");
    EXPECT_EQ(regions.protocol, ConnectionProtocol::WebSocketSecure) << "a picked server's own";
    // The first approval is the saved server's and the second is the pick of A; the refused index
    // 3 adds none.
    EXPECT_EQ(heard.Of(Message::ServerApproved).size(), 2u);

    list.Reaction(Message::SettingsChanged, {GameSettingsParameter::Server});
    EXPECT_EQ(KeyValueStore::Current().GetInt("ChosenPhotonServer"), -1);
}

TEST_F(ServerListTest, ChoosesTheSavedOrTheNearestRegionAlsoFromAListThatCameFirst) {
    const std::vector<Region> offered = {{"jp", 5}, {"eu", 40}, {"us", 20}};
    ServerList& list = MakeList();
    regions.OnRegionListRecieved.Emit(offered);
    RunSeconds(1);
    // The result is what both sides name: "jp" is missing from the server's answer and "asia" from
    // the offer.
    EXPECT_THAT(list.PhotonAvailableRegions().Keys(), testing::ElementsAre("eu", "us"));

    // "jp" is saved but not available, so the lowest ping wins, 20 for "us" against 40 for "eu"; a
    // saved "eu" is kept although it is slower.
    for (const auto& [saved, chosen] : {std::pair("jp", "us"), {"eu", "eu"}}) {
        KeyValueStore::Current().SetString("ChosenPhotonRegion", saved);
        list.StartPingRegions();
        list.Reaction(Message::ServerPicked, Pack(ServerPickedMessage{.index = 0}));
        regions.OnRegionsPinged.Emit(offered);
        EXPECT_EQ(regions.region, chosen);
        EXPECT_FALSE(regions.isPinging);
    }
}

}  // namespace
}  // namespace Orv
