/*
 * Runs the player's profile against the embedded server: the way through the start-up screens,
 * saving, loading whole documents, applying partial changes and repairing odd data. Tests either
 * hand JSON to the profile directly or change the copy that the server keeps and then save,
 * because the answer to a save carries the profile back and is loaded. What follows is read from
 * the profile, from the catalogue's soldiers and from the messages on the bus. Take hands out a
 * message once, so each check sees those that arrived since the last one.
 */
#include "backend/game_server.h"
#include "backend/server/call.h"
#include "backend/server/router.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/economy/purchased_production.h"
#include "game/contracts/economy/store_action.h"
#include "game/contracts/profile/co_units_inventory.h"
#include "game/contracts/profile/consumables.h"
#include "game/contracts/social/player_action_request.h"
#include "game/contracts/social/rate_game_request.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/profile/clan_tutorial_complete_message.h"
#include "game/profile/profile_fixture.h"
#include "game/profile/profile_request.h"
#include "game/server_link/http/manager.h"
#include "game/social/analytics/app_metrica.h"
#include "support/game_edited_server.h"

namespace Orv {
namespace {

using testing::ElementsAre;

/// The way from the loader to the hangar, heard but not shown.
class StartUpChain : public ProfileTest {
protected:
    void SetUp() override {
        StartUp();
        // With the interface unsubscribed, the profile's screen requests reach the recorder but
        // open no windows.
        Player().RemoveSubscriber(Get<IUI>());
    }

    /// The screens that the profile asks for in answer to a message.
    std::string Tell(Message message, const Parameters& parameters = {}) {
        // Gives the profile half a second to respond, then joins the first value of each layout
        // request with spaces. The result also holds requests that were heard earlier and not yet
        // taken.
        Player().Reaction(message, parameters);
        RunSeconds(0.5f);
        std::vector<Value> screens;
        for (const Parameters& request : Take(Message::LayoutRequest)) screens.push_back(request.Values().at(0));
        return Join(screens, " ");
    }

    /// What the start-up screens ask of the profile.
    std::string Choose(const ProfileRequest& request) { return Tell(Message::DataRequest, Pack(request)); }
};

/// Sets a member of the profile that the server keeps.
void Store(Testing::Playthrough& game, std::string_view key, const Json& value) {
    // Runs inside the server under the session's token, which picks out the player's record. The
    // game does not learn of the change until a later answer brings it.
    game.Game().EmbeddedServer()->Requests().Run("", EncodeForm({{"token", Http::Manager::Instance().sessionToken}}),
                                                 [&](Backend::Call& call) { call.Me().profile[key] = value; });
}

/// The envelope that the server sends now.
Json Envelope(Testing::Playthrough& game) {
    // Asking for the envelope is a real save: the game's state goes to the server, and the answer
    // is loaded before or besides being returned here. Some tests call it for that effect alone.
    // The result stays null if no answer comes in time.
    Json envelope;
    game.Get<IProfile>().SaveToServer([&](const Http::Response& answer, bool) { envelope = answer.Data()["profile"]; });
    game.RunUntil([&] { return !envelope.IsNull(); });
    return envelope;
}

TEST_F(ProfileTest, ANewPlayerOwnsTwoArmedSoldiers) {
    EXPECT_EQ(Player().Balance().Silver(), 5000);
    EXPECT_TRUE(Player().NewUser());
    EXPECT_EQ(Player().EmptySlots(), 1);
    EXPECT_EQ(Player().MaxSlots(), 5);
    EXPECT_EQ(Player().HangarSlotPrice().ToString(), "Gold: 40");
    EXPECT_EQ(Player().DailyTasks().size(), 3u);
    ASSERT_THAT(Catalogue().State().installedUnitsOrder, ElementsAre(1, 2));
    // Both soldiers pass through the same checks, so health and rounds are given as lower bounds.
    for (IUnitHangar* soldier : Catalogue().OwnedUnits()) {
        EXPECT_GE(soldier->HP().Max(), 100);
        EXPECT_EQ(soldier->InstalledConsumables().GetBySlot(22)->Amount().Whole(), 3);
        ASSERT_EQ(soldier->InstalledCoUnits().Count(), 3);
        ICoUnit* weapon = soldier->InstalledCoUnits().GetBySlotType(CoUnitSlotType::Main);
        EXPECT_GE(weapon->InstalledConsumables().GetByID(1)->Amount().Whole(), 1800);
    }
}

TEST_F(StartUpChain, LeadsANewPlayerThroughAllScreensAndIsRemembered) {
    EXPECT_EQ(Tell(Message::AnyKeyPressed), "License");
    EXPECT_EQ(Tell(Message::LicenseAccepted), "Login");
    // A refused name leads to no screen; it brings a message box and a logged error instead.
    EXPECT_EQ(Choose({.key = DataKey::ChangeNickName, .nick = "<>"}), "");
    EXPECT_EQ(Take(Message::MessageBox).at(0).Get<std::string>(), "UI_MB_IncorrectNickTitle");
    EXPECT_TRUE(log.TakeErrors(""));
    EXPECT_EQ(Choose({.key = DataKey::ChangeNickName, .nick = "Rook"}), "FactionSelection");
    // A number outside the known factions is refused, and the player is asked to choose again.
    EXPECT_EQ(Choose({.key = DataKey::FactionSelected, .faction = static_cast<GameFaction>(7)}), "FactionSelection");
    EXPECT_TRUE(log.TakeErrors(""));
    EXPECT_EQ(Choose({.key = DataKey::SkipNickName}), "FactionSelection");
    Choose({.key = DataKey::FactionSelected, .faction = GameFaction::MAF});
    Choose({.key = DataKey::ChangeNickName, .nick = "Raven"});
    Tell(Message::ClanTutorialComplete, Pack(ClanTutorialCompleteMessage{.tab = 2}));
    // The save puts the name, the faction and the finished tutorial on the server before the
    // experience is written there and the game quits.
    Envelope(*this);
    Store(*this, "Experience", 915);

    Quit();
    // Starts the game a second time within the test. The set-up has to be repeated in full,
    // because the recorder must subscribe to the new run's profile and the interface must be taken
    // off it again.
    SetUp();
    EXPECT_EQ(Player().PlayerName(), "Raven");
    EXPECT_EQ(Player().Balance().Gold(), 40);
    // The tutorial was reported for tab 2, and tabs count from 0, so the third flag is set.
    EXPECT_THAT(Player().ClanTutorialsCompleted(), ElementsAre(false, false, true, false, false));
    Player().SetPlayerLicense(true);
    // The experience of 915 is worth two rank windows, asked for one by one after the daily bonus.
    EXPECT_EQ(Tell(Message::AnyKeyPressed), "Hangar DailyBonus RankUp RankUp");
    Tell(Message::WindowClosed, {KelWindow::RankUp});
    // Closing one rank window pays its award, 40 + 3 = 43 gold, and leaves the other rank to be
    // shown.
    EXPECT_EQ(Player().Balance().Gold(), 43);
    // Sent through the interface and not through Tell, so no layout requests are taken here. The
    // next key press shows that neither the bonus nor the first rank is offered again.
    Get<IUI>().Event(Message::WindowClosed, {KelWindow::DailyBonus});
    RunSeconds(1);
    EXPECT_EQ(Tell(Message::AnyKeyPressed), "Hangar RankUp");
}

TEST_F(StartUpChain, AnAwardOfARankBelowTheFirstFromTheServerGreetsOnlyTheRanksAboveTheFirst) {
    Choose({.key = DataKey::FactionSelected, .faction = GameFaction::MAF});
    Player().SetPlayerLicense(true);
    // Counting up from -3 would greet the player for ranks at or below the first as well. Two
    // windows, as for a player with the same experience and no such value, show that the count
    // starts at the first rank.
    Change(R"({"Experience": 915, "LastLevelUpAward": -3})");
    EXPECT_EQ(Tell(Message::AnyKeyPressed), "Login");
    EXPECT_EQ(Tell(Message::PlatformUserLoginned), "Hangar DailyBonus RankUp RankUp");
}

TEST_F(StartUpChain, ASignInMovesOnOnlyFromTheLoginWindow) {
    Player().SetPlayerLicense(true);
    EXPECT_EQ(Tell(Message::AnyKeyPressed), "Login");
    // No faction has been chosen yet, so the sign-in leads to that choice. A second sign-in
    // arrives after the login window has been left and asks for nothing.
    EXPECT_EQ(Tell(Message::PlatformUserLoginned), "FactionSelection");
    EXPECT_EQ(Tell(Message::PlatformUserLoginned), "");
}

TEST_F(StartUpChain, RatingIsPostponedOrConfirmed) {
    Player().CheckRate();
    Tell(Message::PlayerActionRequest, RateGameRequest{.isPostponed = true, .stars = 0}.ToParameters());
    // Postponing sets a new goal of victories and starts the count again from 0.
    EXPECT_EQ(KeyValueStore::Current().GetInt("VictoriesToRate"), 13);
    EXPECT_EQ(KeyValueStore::Current().GetInt("VictoriesCount"), 0);
    // Two stars are enough for the game to count as rated.
    Tell(Message::PlayerActionRequest, RateGameRequest{.isPostponed = false, .stars = 2}.ToParameters());
    EXPECT_TRUE(Player().IsGameRated());
}

/// The real game, whose saves are counted on their way to the server.
class DeviceIdSave : public Testing::EditedServerTest {
protected:
    /// Starts the game and saves twice more once the profile is in.
    void LaunchAndSave() {
        Launch([](Json&) {});
        ASSERT_TRUE(RunUntil([this] { return Get<IProfile>().Inited(); }));
        // Each save is awaited before the next is asked for, since saves requested while one is
        // under way share a request and would lower the count.
        for (int save = 0; save < 2; ++save) {
            bool isDone = false;
            Get<IProfile>().SaveToServer([&](const Http::Response&, bool) { isDone = true; });
            ASSERT_TRUE(RunUntil([&] { return isDone; }));
        }
    }

    Json Ledger() {
        Json ledger;
        // Reads the server's own ledger for this player, so the check does not rely on what the
        // game believes it sent.
        Game().EmbeddedServer()->Requests().Run("", EncodeForm({{"token", Http::Manager::Instance().sessionToken}}),
                                                [&](Backend::Call& call) { ledger = call.Me().ledger; });
        return ledger;
    }
};

TEST_F(DeviceIdSave, GoesWithTheSavesOfTheFirstLaunchAndIsKeptByTheServer) {
    LaunchAndSave();
    // Two saves come from the helper, so at least one more belongs to the launch itself.
    EXPECT_GE(saves, 3);
    // The local analytics client gives the id as it starts, before the first save.
    EXPECT_EQ(savesWithDeviceId.load(), saves.load());
    const std::string id = KeyValueStore::Current().GetString(AbstractMetrica::APPMETRICA_DEVICE_ID_PREFS_KEY);
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(Ledger()["deviceId"].AsString(""), id);

    // The counters start afresh with the second launch. None of its saves carries the id, and the
    // server still has the one from the first launch.
    LaunchAndSave();
    EXPECT_GE(saves, 3);
    EXPECT_EQ(savesWithDeviceId, 0);
    EXPECT_EQ(Ledger()["deviceId"].AsString(""), id);
}

TEST_F(ProfileTest, SavesAskedForMeanwhileShareOneRequest) {
    const int before = Http::Manager::Instance().requestNum;
    std::vector<std::string> calls;
    const auto note = [&](const char* name) {
        // The name is captured by value because the parameter ends when note returns, while the
        // callback runs later. The request number is read when the callback runs, so it tells
        // which request answered it.
        return [&, name](const Http::Response&, bool) {
            calls.push_back(fmt::format("{}@{}", name, Http::Manager::Instance().requestNum - before));
        };
    };
    Player().SaveToServer(note("one"));
    Player().SaveToServer(note("two"));
    Player().SaveToServer([&](const Http::Response& answer, bool success) {
        note("three")(answer, success);
        Player().SaveToServer(note("four"));
    });
    RunSeconds(1);
    // The first save goes out at once as request 1. Two and three are asked for while it is under
    // way and share request 2. Four is asked for inside the callback of three, too late for that
    // request, and gets the third.
    EXPECT_THAT(calls, ElementsAre("one@1", "two@2", "three@2", "four@3"));
}

TEST_F(ProfileTest, ADocumentThatLacksARequiredValueKeepsWhatCameBeforeIt) {
    Json good = Envelope(*this);
    good["playerId"] = 77;
    good["data"]["Gold"] = 1;
    good["data"]["Email"] = "rook@example.org";
    good["data"]["LaunchesCount"] = 9;
    // Each row removes one required key and gives the email expected afterwards. Reading stops at
    // the missing key: NickName is read before the email, which is then not taken over, and the
    // other four after it.
    const std::pair<const char*, const char*> cases[] = {{"NickName", ""},
                                                         {"Experience", "rook@example.org"},
                                                         {"LastVisit", "rook@example.org"},
                                                         {"CurrentTank", "rook@example.org"},
                                                         {"Zerez", "rook@example.org"}};
    for (const auto& [key, email] : cases) {
        // Resets the gold and the email before each case, so that what is seen afterwards was read
        // from this document and not left over from the previous one.
        Change(R"({"Gold": 50, "Email": ""})");
        Json bad = good;
        bad["data"].Erase(key);
        EXPECT_FALSE(Player().LoadProfile(bad)) << key;
        EXPECT_TRUE(log.TakeErrors(key)) << key;
        EXPECT_EQ(Player().Balance().Gold(), 1) << key;
        EXPECT_EQ(Player().PlayerEmail(), email) << key;
        EXPECT_EQ(Player().ID(), 77) << key;
        // The launch count is read after the five keys, so none of the broken documents gets as
        // far as its 9.
        EXPECT_NE(Player().LaunchesCount(), 9) << key;
    }
    Change(R"({"Gold": 50})");
    Json bad = good;
    bad.Erase("timestamp");
    EXPECT_FALSE(Player().LoadProfile(bad));
    EXPECT_TRUE(log.TakeErrors("timestamp"));
    // Without the time stamp nothing is taken over, not even the gold, which keeps its 50.
    EXPECT_EQ(Player().Balance().Gold(), 50);

    // The same document loads when nothing is missing, which ties the failures above to the erased
    // keys.
    EXPECT_TRUE(Player().LoadProfile(good));
    EXPECT_EQ(Player().Balance().Gold(), 1);
    EXPECT_EQ(Player().LaunchesCount(), 9);
}

TEST_F(ProfileTest, AnAnswerThatDoesNotLoadFailsTheSaveAndLeaksNoAddress) {
    Store(*this, "Email", "rook@example.org");
    Store(*this, "Gold", 1);
    // The unit number -1 cannot be read, so the document breaks off there when the next save
    // brings it back.
    Store(*this, "CurrentTank", -1);
    std::optional<bool> outcome;
    Player().SaveToServer([&](const Http::Response&, bool success) { outcome = success; });
    RunSeconds(1);
    EXPECT_EQ(outcome, false);
    // The balance comes before the selected unit in the document.
    EXPECT_EQ(Player().Balance().Gold(), 1);
    EXPECT_TRUE(log.TakeErrors("Can't read CurrentTank value"));
    EXPECT_TRUE(log.TakeErrors("Can't load profile!"));
    // Looks through each line of the log, including those about the failed load, for the start of
    // the address.
    EXPECT_THAT(log.Lines(), testing::Each(testing::Not(testing::HasSubstr("rook@"))));

    Store(*this, "CurrentTank", 1);
    // With the server's value mended, another save is made so that its answer can be loaded.
    Envelope(*this);
    EXPECT_EQ(Player().Balance().Gold(), 1);
}

TEST_F(ProfileTest, ChangesTouchOnlyWhatTheyCanRead) {
    Change(R"({"Chat": {"channel": [{"nickName": "Rook", "message": "hi"}]}})");
    EXPECT_EQ(Player().LastChatMessage(), "Rook: hi");
    // A chat message on its own does not count as an update of the profile.
    EXPECT_TRUE(Take(Message::ProfileUpdated).empty());

    // A word for a number, a null and empty lists in place of the expected values leave the
    // balance and the soldier's three weapons as they were. The update is still announced, but no
    // change of balance.
    Change(R"({"Gold": "lots", "Silver": null, "TanksSlots": [], "Presets": []})");
    EXPECT_EQ(Player().Balance().ToString(), "Currency: Gold 50; Silver 5000; Exp 0; ");
    EXPECT_EQ(Take(Message::ProfileUpdated).at(0).Get<int>(), 3);
    EXPECT_TRUE(Take(Message::BalanceChanged).empty());
    EXPECT_EQ(Soldier(1).InstalledCoUnits().Count(), 3);

    // Here the readable parts are taken and the rest dropped: a number in quotes serves as gold, 5
    // falls out of the order of units, offer "b" with its unfamiliar status is left out, and
    // production 99 is logged as an error.
    Change(R"({"Gold": "7", "UnitsOrder": [2, 5, 1], "TamricOffers": {"a": {"status": "installed"}, "b": {"status": "done"}},
               "IndividualProductions": [{"id": 2, "type": "buyingConsumable", "timeToReceive": 9}, {"id": 99}]})");
    EXPECT_EQ(Take(Message::BalanceChanged).size(), 1u);
    EXPECT_THAT(Take(Message::UnitsOrderUpdate).at(0).Get<std::vector<int>>(), ElementsAre(2, 1));
    EXPECT_THAT(Player().TamricOffers().Keys(), ElementsAre("a"));
    EXPECT_EQ(Player().IndividualProduct().at(0)->TimestampToTake(), 9);
    EXPECT_TRUE(log.TakeErrors("id: 99"));
}

TEST_F(ProfileTest, TheStoreIsAskedToMendMissingPresets) {
    Change(
        R"({"Presets": [{"presetId": 9, "unitId": 1, "status": 1, "coUnits": [{"unitId": 10301, "status": 2}, {"unitId": 10000, "status": 1}]}]})");
    const std::vector<Parameters> asked = Take(Message::StoreAction);
    ASSERT_EQ(asked.size(), 2u);
    // Soldier 1 has a preset that is not current, and the store is asked to take it as current.
    // Soldier 2 has none, which leads to the second request.
    EXPECT_TRUE(asked[0].Get<Preset>().IsCurrent());
    EXPECT_EQ(asked[1].Get<StoreActionType>(), StoreActionType::PresetCreate);
    // The weapon with status 2 is the one installed; 10000 with status 1 is not.
    EXPECT_THAT(Soldier(1).InstalledCoUnits().GetList(), ElementsAre(Catalogue().GetCoUnitByID(10301)));
}

TEST_F(ProfileTest, EachAnswerThatHoldsAPresetNotCurrentAsksToMakeItCurrent) {
    const auto presets = [](int status) {
        // Doubled braces stand for single ones in the format string; the one plain pair takes the
        // status.
        return fmt::format(
            R"({{"Presets": [{{"presetId": 9, "unitId": 1, "status": {}, "coUnits": [{{"unitId": 10301, "status": 2}}]}},
                                            {{"presetId": 8, "unitId": 2, "status": 2, "coUnits": []}}]}})",
            status);
    };
    const auto updatesAsked = [&] {
        // Taking the messages empties the record, so each step counts just the requests that its
        // own answer caused.
        return std::ranges::count(Take(Message::StoreAction), StoreActionType::PresetUpdate,
                                  [](const Parameters& asked) { return asked.Get<StoreActionType>(); });
    };
    // The status of preset 9 in each answer, and how many updates the game then asks for.
    const std::pair<int, std::ptrdiff_t> answers[] = {{1, 1}, {1, 1}, {1, 1}, {2, 0}, {1, 1}};
    for (std::size_t step = 0; step < std::size(answers); ++step) {
        Change(presets(answers[step].first));
        EXPECT_EQ(updatesAsked(), answers[step].second) << step;
        // The preset's weapon is installed whether or not the preset is current yet.
        EXPECT_THAT(Soldier(1).InstalledCoUnits().GetList(), ElementsAre(Catalogue().GetCoUnitByID(10301)));
    }
}

TEST_F(ProfileTest, EachAnswerThatHoldsASoldierWithoutAPresetAsksToMakeOne) {
    const auto presets = [](bool hasSecond) {
        const std::string second = hasSecond ? R"(, {"presetId": 8, "unitId": 2, "status": 2, "coUnits": []})" : "";
        // Both presets are current here, so nothing but the missing one can cause a request.
        return R"({"Presets": [{"presetId": 9, "unitId": 1, "status": 2, "coUnits": []})" + second + "]}";
    };
    const auto createsAsked = [&] {
        return std::ranges::count(Take(Message::StoreAction), StoreActionType::PresetCreate,
                                  [](const Parameters& asked) { return asked.Get<StoreActionType>(); });
    };
    // Whether soldier 2 has a preset in each answer, and how many the game then asks to be made.
    const std::pair<bool, std::ptrdiff_t> answers[] = {{false, 1}, {false, 1}, {false, 1}, {true, 0}, {false, 1}};
    for (std::size_t step = 0; step < std::size(answers); ++step) {
        Change(presets(answers[step].first));
        // An answer without the preset leads to a request even if earlier ones did too, or if the
        // answer before had it. The step is printed because the same case occurs several times.
        EXPECT_EQ(createsAsked(), answers[step].second) << step;
    }
}

TEST_F(ProfileTest, OnlyADocumentMakesAClanAndItsLevelsReachConsumables) {
    const Json clan = Json::Object({{"maintenanceEnds", ToInt(IGameData::CorrectedCurrentTimeStamp()) + 5},
                                    {"maintenancePremium", true},
                                    {"members", Json::Array({Json::Object({{"id", Player().ID()}})})}});
    // A partial change describes the clan in full and still makes none; the same data inside a
    // loaded document does.
    Player().ApplyProfileChanges(Json::Object({{"ClanInfo", clan}}));
    EXPECT_EQ(Player().Clan(), nullptr);

    Json envelope = Envelope(*this);
    envelope["data"]["ClanInfo"] = clan;
    Player().LoadProfile(envelope);
    // The clan's premium upkeep passes on to consumables. It runs for 5 seconds, so after 7 it is
    // over and a newly requested consumable is no longer premium.
    EXPECT_TRUE(Catalogue().GetConsumableByID(51)->GetWorkConsumable()->IsPremium());
    RunSeconds(7);
    EXPECT_FALSE(Catalogue().GetConsumableByID(51)->GetWorkConsumable()->IsPremium());

    // An existing clan can be removed by a partial change, through an empty list of members.
    Change(R"({"ClanInfo": {"members": []}})");
    EXPECT_EQ(Player().Clan(), nullptr);
    // Nothing took these messages earlier, so the count covers the whole test: two refreshes,
    // although three sets of clan data were handed in.
    EXPECT_EQ(Take(Message::ClanRefresh).size(), 2u);
}

TEST_F(ProfileTest, OnlyImplausibleModuleTimesAreRepairedWithTheNextLevelsTime) {
    const double now = Now();
    // Builds an owned soldier's record with the Cannon at level 2 and a module due the given
    // number of days from now.
    const auto record = [&](int id, const char* awaited, double days) {
        return Json::Object({{"tankId", id},
                             {"status", 3},
                             {"awaitedModule", awaited},
                             {"moduleReadyTime", now + days * 86'400},
                             {"moduleLevels", Json::Object({{"Cannon", 2}})}});
    };
    Player().ApplyProfileChanges(Json::Object(
        {{"Zerez",
          Json::Object({{"1", record(1, "Cannon", 20)}, {"2", record(2, "Cannon", 10)}, {"3", record(3, "None", 20)}})}}));
    Player().ClampModuleReadyTimes();
    // The module table's times are 0.25, 1, 3, 10 and 30 minutes: level 2 is followed by 10, and a record that awaits
    // nothing counts as level 0.
    for (const auto& [id, seconds] : {std::pair{1, 600}, {2, 864'000}, {3, 60}}) {
        // Ten days, 864,000 seconds, is plausible and stays as it is, while twenty days is
        // replaced. The repair depends on the time alone, so it also reaches soldier 3, who awaits
        // nothing.
        EXPECT_NEAR(Player().VehiclesUpgrades().At(id).moduleReadyTime - now, seconds, 1) << id;
    }
}

TEST_F(ProfileTest, AProfileLoadedInTheHangarHasItsImplausibleUpgradeTimesRepaired) {
    Play("include new_player");
    Json soldiers = Envelope(*this)["data"]["Zerez"];
    // Bound by reference, so the new time is written into the document that is stored below.
    auto& [id, soldier] = *soldiers.Members().begin();
    soldier["moduleReadyTime"] = soldier["moduleReadyTime"].AsInt64() + std::int64_t{30} * 86'400;
    Store(*this, "Zerez", soldiers);
    // The returned envelope is not needed. The save is made so that its answer brings the altered
    // soldier back to the game, and the repair must happen without a direct call.
    Envelope(*this);
    // He awaits no module, so the repair gives him the first level's minute.
    EXPECT_NEAR(Player().VehiclesUpgrades().At(std::stoi(id)).moduleReadyTime - Now(), 60, 5);
}

}  // namespace
}  // namespace Orv
