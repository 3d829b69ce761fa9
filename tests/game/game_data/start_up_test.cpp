/*
 * Runs the game's start-up against a server whose answers each test may edit, and checks whether
 * it reaches the hangar or stops with the right text. An edit changes the JSON answer before the
 * game reads it, and Launch starts the game with that edit. Tests of a failed start share
 * ExpectStopAt, while those of a good one wait in ReachesTheHangar. Message box answers are sent
 * as messages, with no click on the box itself.
 */
#include "engine/canvas/canvas_system.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/hangar/message_box_answer.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/realtime/master_chooser_by_score.h"
#include "game/foundation/logging/i_logger.h"
#include "game/game_data/catalogue/units_db.h"
#include "game/game_data/start_up/options_reader.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "support/game_edited_server.h"

namespace Orv {
namespace {

using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class StartUp : public Testing::EditedServerTest {
protected:
    // Compares what is on screen with the localized text. A key without a text comes back
    // unchanged, so a plain sentence can be passed as well as a key. When the text never comes,
    // the call uses up its whole wait before it returns false.
    bool Shows(const std::string& key) {
        const std::string text = Get<ILocalization>().Localize(key);
        return RunUntil(
            [&] { return std::ranges::count(System<CanvasSystem>().VisibleTexts(), text, &VisibleText::content) > 0; }, 10);
    }

    // Both conditions are needed: the profile must be loaded and a map must be current.
    bool ReachesTheHangar() {
        return RunUntil([this] { return Get<IProfile>().Inited() && Get<ISceneManager>().CurrentMap(); });
    }

    void Answer(MessageBoxType box, bool isAccepted) {
        Get<IGameData>().Reaction(Message::MessageBoxResult,
                                  MessageBoxAnswer{.type = box, .isAccepted = isAccepted}.ToParameters());
    }

    /// The game shows the text, and has neither started its clock nor touched the profile.
    void ExpectStopAt(const std::string& key) {
        EXPECT_TRUE(Shows(key));
        // Gives a start-up that wrongly went on behind the message the time to show itself in the
        // checks below.
        RunSeconds(2);
        EXPECT_FALSE(IGameData::Clock().IsValid());
        EXPECT_FALSE(Get<IProfile>().Inited());
        EXPECT_EQ(saves, 0);
    }
};

TEST_F(StartUp, RunsThroughOptionsCatalogueClockAndProfile) {
    ASSERT_TRUE(ReachesTheHangar());
    RunSeconds(5);

    EXPECT_EQ(IGameData::Options().maxBotCount, 9);
    EXPECT_EQ(Get<IMainData>().OwnedUnits().size(), 2);
    EXPECT_EQ(Get<IMainData>().State().hangarSlotPrices.size(), 2);
    EXPECT_NEAR(IGameData::CorrectedCurrentTimeStamp(), Time::Wall(), 2.1);
    // This stamp runs 365 days behind the wall clock, while the corrected one above agrees with
    // it. Both may be off by up to 2.1 seconds.
    EXPECT_NEAR(IGameData::CurrentTimeStamp(), Time::Wall() - 365 * 86'400, 2.1);
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST_F(StartUp, TheServerRemembersThePlayerAndTheAgreement) {
    ASSERT_TRUE(ReachesTheHangar());
    const int id = Get<IProfile>().ID();
    Get<IMainData>().Reaction(Message::LicenseAccepted, {});
    RunSeconds(1);

    std::atomic<bool> hasAgreed = false;
    // This edit alters nothing: it only reads the "eula" flag that the server sends on the second
    // launch.
    Launch([&](Json& answer) { hasAgreed = answer["eula"].AsBool(); });
    ASSERT_TRUE(ReachesTheHangar());
    EXPECT_EQ(Get<IProfile>().ID(), id);
    EXPECT_TRUE(hasAgreed);
}

TEST_F(StartUp, StopsAtEachMissingSection) {
    for (const char* key :
         {"GameData", "SocialSettings", "ChatSmileKits", "BotSettings", "TanksData", "MatchmakerSettings", "TournamentAwards",
          "Chat", "ClanSettings", "ClanTournamentAwards", "Maps", "DonateCatalog", "time", "location", "playerId"}) {
        SCOPED_TRACE(key);
        // The right side runs only if the top level had no such key. So "time" is erased from the
        // answer itself, while a section such as "Maps" is erased from "options".
        Launch([key](Json& answer) { answer.Erase(key) || answer["options"].Erase(key); });
        ExpectStopAt("UI_MB_ServerDataError");
        EXPECT_THAT(log.Errors(), testing::Contains(HasSubstr(fmt::format("'{}'", key))));
        log.TakeErrors("");
    }
}

TEST_F(StartUp, GoesOnWithoutMatchmakerRulesAndSaysSo) {
    Launch([](Json& answer) { answer["options"]["MatchmakerSettings"].Erase("rules"); });
    ASSERT_TRUE(ReachesTheHangar());
    EXPECT_THAT(log.Errors(), testing::Contains("No matchmaker rules loaded!"));
    EXPECT_TRUE(log.TakeErrors("No matchmaker rules loaded!"));
}

TEST_F(StartUp, StopsAtMalformedOptionsAndAtRefusals) {
    // Builds an edit that throws the whole answer away and puts a refusal with the given error
    // code in its place.
    const auto refuse = [](int code) {
        return [code](Json& answer) { answer = Json::Object({{"status", 0}, {"error", code}}); };
    };
    // The first four edits spoil one spot deep inside "options", where every section is still
    // present. A "time" of 0 gets another text than a missing "time", which the test above expects
    // to end in UI_MB_ServerDataError.
    const std::pair<Edit, const char*> cases[] = {
        {[](Json& answer) { answer["options"]["Maps"][0].Erase("mapId"); }, "UI_MB_ServerDataError"},
        {[](Json& answer) { answer["options"]["TanksData"]["buffs"] = Json::Array(); }, "UI_MB_ServerDataError"},
        {[](Json& answer) { answer["options"]["TanksData"]["coUnits"]["10000"].Erase("class"); }, "UI_MB_ServerDataError"},
        {[](Json& answer) { answer["options"]["TanksData"]["tanks"][1]["id"] = 1; }, "UI_MB_ServerDataError"},
        {[](Json& answer) { answer = "no object"; }, "The server refused the request (INTERNAL_SERVER_ERROR)."},
        {[](Json& answer) { answer["time"] = 0; }, "UI_MB_NTPConnectionError"},
        {[](Json& answer) { answer["version"]["important"] = 1; }, "UI_MB_ApplicationIncorrectVersion"},
        {refuse(1503), "UI_MB_MaintenanceMsg"},
        {refuse(4000), "UI_MB_BannedMsg"},
    };
    for (int number = 0; const auto& [edit, text] : cases) {
        // The edits have no names, so a failure is traced by the case's index, counted from 0.
        SCOPED_TRACE(number++);
        Launch(edit);
        ExpectStopAt(text);
        log.TakeErrors("");
    }
}

TEST_F(StartUp, AFailureLogsNoTokenAndItsBoxQuits) {
    Launch([](Json& answer) {
        answer["token"] = "let-me-in";
        answer.Erase("location");
    });
    ExpectStopAt("UI_MB_ServerDataError");
    EXPECT_TRUE(log.TakeErrors("'location' key in loaded options not found"));
    // Looks through every logged line, not just the errors, since the token could leak at any
    // level.
    EXPECT_THAT(log.Lines(), Each(Not(HasSubstr("let-me-in"))));

    Answer(MessageBoxType::ServerDataError, true);
    EXPECT_TRUE(World::Current().WantsToQuit());
    EXPECT_EQ(KeyValueStore::Current().GetInt("ServerId"), -1);
}

TEST_F(StartUp, TriesAgainWhenTheServerWasOutOfReach) {
    Game();
    // Start-up fills in the server address itself. The test waits for that before replacing it, as
    // an address set earlier could be overwritten.
    ASSERT_TRUE(RunUntil([] { return !Http::Manager::Instance().server.empty(); }));
    // Nothing normally listens on this local port, so the connection fails.
    Http::Manager::Instance().server = "http://127.0.0.1:1";
    ExpectStopAt("UI_MB_RetryConnectQuestion");
    log.TakeErrors("");

    // The working address must be back before the box is answered, because the answer is what sets
    // off the new attempt.
    Http::Manager::Instance().server = Game().EmbeddedServer()->Url();
    Answer(MessageBoxType::Reconnect, true);
    EXPECT_TRUE(ReachesTheHangar());
}

TEST_F(StartUp, OffersAnOptionalUpdateOnceAndGoesOn) {
    // Both launches get the same newer version, but only the first may show the box. The hangar is
    // reached each time without the box being answered.
    for (const bool isFirstLaunch : {true, false}) {
        Launch([](Json& answer) { answer["version"]["version"] = "99.0"; });
        EXPECT_EQ(Shows("UI_MB_ApplicationIncorrectVersion"), isFirstLaunch);
        EXPECT_TRUE(ReachesTheHangar());
    }
}

TEST_F(StartUp, AnEmptyListOfMasterFactorsKeepsThoseOfTheLastLoad) {
    // Loads a single master factor first, by which a ping of 50 scores 7. The reads below start
    // from this state.
    LaunchWithOptions([](Json& options) {
        options["GameData"]["selectionOfMaster"] = Parsed(R"([{"factor": "ping", "isActive": true, "type": "SingleValue",
                                                               "valuesScores": [{"value": 50, "score": 7}]}])");
    });
    UnitsDB units;
    // Reads into the same ServerOptions that the launch has filled, so whatever a read leaves
    // alone is still there from the launch.
    OptionsReader reader(Container::Project().Get<ServerOptions>(), units, Get<IMainData>(),
                         Container::Project().Get<ILogger>("gameData"), "");
    const RoomPlayer player{.actor = 1, .properties = {{"ping", 50}, {"deviceType", 3}}};
    // The order matters, as each read builds on the one before. A missing list and an empty one
    // both keep the score of 7. The last list has an entry, so it does replace the loaded factor,
    // although it names nothing but "ping", and the player then scores 70.
    const std::pair<const char*, int> loads[] = {
        {R"({})", 7}, {R"({"selectionOfMaster": []})", 7}, {R"({"selectionOfMaster": [{"factor": "ping"}]})", 70}};
    for (const auto& [gameData, score] : loads) {
        SCOPED_TRACE(gameData);
        reader.Read(Json::Object({{"GameData", Parsed(gameData)}}));
        EXPECT_EQ(MasterChooserByScore().GetScores(player), score);
    }
    log.TakeErrors("");
}

}  // namespace
}  // namespace Orv
