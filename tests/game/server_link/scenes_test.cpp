/*
 * Drives the scene manager through hangar and battle changes and checks which scene ends up open
 * and which messages are sent on the way. SetUp writes the map descriptions and scene files and
 * leaves the recorder as the manager's single subscriber; the helpers then ask for a change, let a
 * second pass and return the names of the open scenes. A change needs the server's map list, so
 * the tests supply it first unless its absence is what they check.
 */
#include "game/server_link/assets/scenes.h"

#include "game/contracts/battle/i_awards.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/load_map_request_message.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/contracts/ui_layer/page.h"
#include "support/link_fixture.h"

namespace Orv {
namespace {

using testing::ElementsAre;

constexpr int kField = 901;
constexpr int kBroken = 902;
constexpr int kDisabled = 903;

/// Reaches what only start-up may call.
struct StartUp : IGameData {
    using IGameData::SetServerDataReceived;
};

/// The scene manager alone, with empty maps whose names sort ahead of the game's own.
class ScenesTest : public Testing::LinkTest {
protected:
    void SetUp() override {
        AddMap("0Plain", R"("mapType": "Hangar")");
        AddMap("0Snowy", R"("mapType": "Hangar", "isNewYear": true)");
        AddMap("0Field", fmt::format(R"("mapType": "Battle", "serverId": {})", kField));
        AddMap("0Broken", fmt::format(R"("mapType": "Battle", "serverId": {})", kBroken));
        AddMap("0Disabled", fmt::format(R"("mapType": "Battle", "serverId": {})", kDisabled));
        Connect();
        Silence(EventId::AfterHangarInit);
        scenes = &Get<ISceneManager>();
        // With the other subscribers gone nothing answers the manager's messages, so a test must
        // itself send the replies that the manager waits for, such as WindowAppeared in
        // GoToBattle.
        scenes->Subscribers().clear();
        scenes->AddSubscriber(heard);
    }

    void AddMap(const std::string& name, const std::string& fields) {
        Write("resources/Entities/Maps/" + name + ".json",
              fmt::format(R"({{"type": "MapEntity", "title": "{0}", "scene": "{0}", {1}}})", name, fields));
        // 0Broken is a known map without a scene file, so it can be chosen but fails to load.
        if (name != "0Broken") Write("scenes/" + name + ".json", "{}");
    }

    static void ReceiveMapList() {
        IGameData::Options().mapsList = {{.id = kField}, {.id = kBroken}, {.id = kDisabled, .enabled = false}};
        StartUp::SetServerDataReceived();
    }

    /// The names of the scenes that are open a second later.
    std::string Settle() {
        RunSeconds(1);
        std::string names;
        // The names are joined without a separator, so a result equal to one name also proves that
        // no second scene is open.
        for (const auto& scene : World::Current().Scenes()) names += scene->Name();
        return names;
    }

    std::string GoToHangar() {
        heard.Clear();
        scenes->GoToLoadingScene();
        return Settle();
    }

    std::string GoToBattle(int id) {
        ReceiveMapList();
        GoToHangar();
        heard.Clear();
        scenes->Reaction(Message::LoadMapRequest, Pack(LoadMapRequestMessage{.type = MapType::Battle, .mapId = id}));
        scenes->Reaction(Message::WindowAppeared, {KelWindow::MapLoader});
        return Settle();
    }

    ISceneManager* scenes = nullptr;
};

TEST_F(ScenesTest, TheFirstChangeWaitsForTheServersMapList) {
    using enum Message;
    EXPECT_EQ(GoToHangar(), "");
    // Two requests have now been made, yet the list sets off one load: the recorder, cleared
    // before the first request, hears a single pair of messages.
    scenes->GoToLoadingScene();
    ReceiveMapList();
    EXPECT_EQ(Settle(), "0Plain");
    EXPECT_THAT(heard.messages, ElementsAre(LoadMapProcess, LoadMapComplete));
    // Three maps were received and the disabled one is left out.
    EXPECT_EQ(scenes->BattleMaps().size(), 2u);
}

TEST_F(ScenesTest, TheWayBackFromABattleWaitsForItsReport) {
    using enum Message;
    EXPECT_EQ(GoToBattle(kField), "0Field");
    EXPECT_THAT(heard.messages,
                ElementsAre(LoadMapResponse, LoadMapProcess, LoadMapProcess, LoadMapProcess, LoadMapProcess, LoadMapComplete));
    EXPECT_TRUE(scenes->InBattle());

    Get<IAwards>().SetIsWaitingForBattleEnd(true);
    EXPECT_EQ(GoToHangar(), "");
    // Clearing the flag is enough: the change asked for earlier goes on without a new request.
    Get<IAwards>().SetIsWaitingForBattleEnd(false);
    EXPECT_EQ(Settle(), "0Plain");
    EXPECT_THAT(heard.messages, ElementsAre(LoadMapProcess, LoadMapComplete, Message::BattleResult));
    EXPECT_TRUE(heard.Of(LoadMapComplete).at(0).Get<bool>());
}

TEST_F(ScenesTest, AMapThatCannotBeLoadedIsTriedThriceAndNeverReportedAsLoaded) {
    using enum Message;
    EXPECT_EQ(GoToBattle(kBroken), "");
    EXPECT_THAT(heard.Of(LoadMapComplete), testing::IsEmpty());
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("Can't load scene 0Broken")).Times(3));
    log.TakeErrors("");

    EXPECT_EQ(GoToHangar(), "0Plain");
    EXPECT_EQ(heard.Of(LayoutRequest).at(0).Get<BKPage>(), BKPage::Hangar);
}

// A file that cannot be read gives the same error on every try: the player gets the box, not a loading screen for ever.
TEST_F(ScenesTest, AHangarThatCannotBeLoadedIsTriedThriceAndThenGivenUp) {
    ReceiveMapList();
    Write("scenes/0Plain.json", "{ damaged");
    scenes->GoToLoadingScene();
    // The second wait gives a fourth try time to show up, which would break the exact count of
    // three below.
    EXPECT_EQ(Settle() + Settle(), "");
    EXPECT_THAT(heard.Of(Message::LoadMapComplete), testing::IsEmpty());
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("Can't load scene 0Plain")).Times(3));
    log.TakeErrors("");
}

TEST_F(ScenesTest, TheHangarFollowsTheSeasonAndIsNoneWithoutItsVariant) {
    using enum Message;
    ReceiveMapList();
    GoToHangar();
    Get<IMainData>().State().isNewYear = true;
    scenes->Reaction(ProfileUpdated, {});
    EXPECT_EQ(Settle(), "0Snowy");
    EXPECT_EQ(heard.Of(ChangingHangarMap).size(), 1u);

    Get<IMainData>().State().isHalloween = true;
    // No map has both season flags, and the manager gives null rather than the nearest match,
    // 0Snowy.
    EXPECT_EQ(scenes->HangarMap(), nullptr);
    EXPECT_TRUE(
        log.TakeErrors("Can't find Hangar scene for current parameters VIP (False) and NewYear (True) and Halloween True"));
}

}  // namespace
}  // namespace Orv
