/*
 * Checks analytics by what reaches a report file: the fixture's tests drive a service, then read
 * the file back as lines of JSON and compare what was written. Messages and purchase reports go in
 * through Analytics, which turns them into labelled events for the metrics service behind it; that
 * service uses its key store to remember what this device has already sent. Revenue, crashes,
 * profile levels and pauses are tested on the metrics service directly, and attribution writes to
 * the same report.
 */
#include "game/social/analytics/analytics.h"

#include <ranges>

#include "engine/core/crash_keeper.h"
#include "engine/inject/container.h"
#include "engine/storage/files.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/economy/store_action.h"
#include "game/contracts/hangar/coach_step.h"
#include "game/contracts/social/analytic_reports.h"
#include "game/contracts/social/tracked_purchases.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/economy/bank/local_store_sdk.h"
#include "game/economy/bank/store_product.h"
#include "game/social/analytics/app_metrica.h"
#include "game/social/analytics/attribution.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "support/engine_world.h"

namespace Orv {
namespace {

/// The analytics service over a store and a report of the test's own, with analytics in front of it.
class AnalyticsTest : public Testing::WorldTest {
protected:
    AnalyticsTest() {
        metrica = &NewMetrica(store);
        services.Bind<IAppMetrica>().ToInstance(*metrica);
        analytics = &world.CreateObject("Analytics").AddComponent<Analytics>();
        analytics->Inject(services);
    }

    AppMetricaMobile& NewMetrica(KeyValueStore& keys) {
        auto& made = world.CreateObject("Metrica").AddComponent<AppMetricaMobile>();
        // The storage is set before Init because Init already uses it: it stores the device ID and
        // reports crashes kept from earlier runs.
        made.UseStorage(keys, report);
        made.Init();
        return made;
    }

    std::vector<Json> Lines(std::string_view kind) const {
        std::vector<Json> lines;
        // The file is read anew on each call, and a missing one counts as empty. Pieces that are
        // not JSON, such as the empty one after a final newline, are skipped.
        const std::string content = ReadWholeFile(report.File()).value_or("");
        for (const auto line : std::views::split(content, '\n')) {
            auto parsed = Json::Parse(std::string_view(line.begin(), line.end()));
            if (parsed && (*parsed)["kind"].AsString("") == kind) lines.push_back(std::move(*parsed));
        }
        return lines;
    }
    std::vector<Json> Events() const { return Lines("event"); }
    Json LastParameters() const {
        const auto events = Events();
        return events.empty() ? Json() : events.back()["parameters"];
    }

    AnalyticsReport report{folder / "report.jsonl"};
    KeyValueStore store{folder / "prefs"};
    Container services{world.ActiveScene(), nullptr};
    AppMetricaMobile* metrica = nullptr;
    Analytics* analytics = nullptr;
};

TEST(AnalyticsLabels, NestTheirLevelsAndGroupTheFunnelSteps) {
    EXPECT_EQ(AbstractMetrica::GetResWithThreeLevels("a", "b", "x", "v").Dump(), R"({"a":{"b":{"x":"v"}}})");
    EXPECT_EQ(AbstractMetrica::GetResWithFourLevels("a", "b", "x", "y", "v").Dump(), R"({"a":{"b":{"x":{"y":"v"}}}})");
    // A step's key is its number, a dot and its name; the same text serves as the event's label
    // and as the key in the store.
    EXPECT_EQ(AbstractMetrica::StepKey(AppmetricaTutorialEvent::BattleTutorialGreetings), "7.BattleTutorialGreetings");

    // Steps in one group need not be adjacent: 28 and 30 share GarageTutorial_2 while 29 between
    // them has no group, so a plain range check would be wrong.
    const std::pair<int, std::string_view> groups[] = {{1, "Hello"},
                                                       {5, "Hello"},
                                                       {6, "BattleTutorial"},
                                                       {14, "BattleTutorial"},
                                                       {20, "GarageTutorial"},
                                                       {24, "FirstBattle"},
                                                       {28, "GarageTutorial_2"},
                                                       {29, ""},
                                                       {30, "GarageTutorial_2"},
                                                       {31, ""},
                                                       {48, ""}};
    for (const auto& [step, key] : groups)
        EXPECT_EQ(AbstractMetrica::GroupKey(static_cast<AppmetricaTutorialEvent>(step)), key) << step;

    EXPECT_EQ(Analytics::Price(Decimal(12)), "12.0");
    // Prices have one decimal, and a half is not rounded up here: 2.25 becomes 2.2.
    EXPECT_EQ(Analytics::Price(Decimal::Parse("2.25").value()), "2.2");
}

TEST_F(AnalyticsTest, ReportsEachFunnelStepOncePerDeviceAndAgainAfterAReinstall) {
    analytics->Reaction(Message::TutorialTask, {0});
    // The second report is dropped because the first has set the step's key in the store to 1.
    analytics->Reaction(Message::TutorialTask, {0});
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(LastParameters()["BattleTutorial"].AsString(""), "7.BattleTutorialGreetings");
    EXPECT_EQ(store.GetInt("7.BattleTutorialGreetings"), 1);
    EXPECT_EQ(Lines("profile").back()["attributes"]["Tutorial"].AsString(""), "7.BattleTutorialGreetings");

    // A fresh key store stands for a reinstalled game: it has no record of the step, so the same
    // report file gets a second event.
    KeyValueStore reinstalled{folder / "fresh"};
    NewMetrica(reinstalled).ReportEvent(AppmetricaEvent::Tutorial, AppmetricaTutorialEvent::BattleTutorialGreetings);
    EXPECT_EQ(Events().size(), 2u);
}

TEST_F(AnalyticsTest, MapsTutorialTasksAndGarageStepsToTheirNumbers) {
    // Tutorial tasks follow task + 34 at both ends tested: 1 gives 35 and 14 gives 48, while 15 is
    // past the end. Garage elements change their offset on the way: element 5 gives 5 + 15 = 20,
    // but element 6 gives 6 + 20 = 26. An empty step means that no event is expected.
    const std::tuple<Message, Parameters, std::string> cases[] = {
        {Message::TutorialTask, {1}, "35.BattleTutorialStep2"},
        {Message::TutorialTask, {14}, "48.BattleTutorialStep115"},
        {Message::TutorialTask, {15}, ""},
        // The hangar tutorial's layout: the coach window, the element that the step highlights and the coach's text.
        {Message::LayoutRequest, LayoutOf(KelWindow::Tutorial, CoachStep{.elementId = 0, .text = "UI_Tutor_Shells"}),
         "15.GarageTutorialShellSlotsClick"},
        {Message::LayoutRequest, LayoutOf(KelWindow::Tutorial, CoachStep{.elementId = 5, .text = "UI_Tutor_Back"}),
         "20.GarageTutorialBackToHanagar2"},
        {Message::LayoutRequest, LayoutOf(KelWindow::Tutorial, CoachStep{.elementId = 6, .text = "UI_Tutor_Ammo"}),
         "26.GarageTutorialAmmoSlotClick"},
        {Message::LayoutRequest, LayoutOf(KelWindow::Tutorial, CoachStep{.elementId = 14, .text = "UI_Tutor_ToBattle"}),
         "34.GarageTutorialToBattle"},
        {Message::LayoutRequest, LayoutOf(KelWindow::Tutorial, CoachStep{.elementId = 15, .text = "UI_Tutor_Done"}), ""},
        {Message::LoadMapRequest, {MapType::Hangar}, ""},
    };
    for (const auto& [message, parameters, step] : cases) {
        const std::size_t before = Events().size();
        analytics->Reaction(message, parameters);
        if (step.empty()) {
            EXPECT_EQ(Events().size(), before) << EnumName(message);
        } else {
            ASSERT_EQ(Events().size(), before + 1) << step;
            EXPECT_NE(LastParameters().Dump().find(step), std::string::npos) << LastParameters().Dump();
        }
    }
}

TEST_F(AnalyticsTest, LabelsModuleUpgradesAndBoostsWithTheNotedPriceOnce) {
    const CurrencyValue silver{CurrencyType::Silver, Decimal(150)};
    // The label's number comes from the level and the kind of event: a Buy at level 2 gives 2 + 2,
    // shown as 04, and a Boost at level 2 gives 2 + 1, shown as 03. The 7 becomes the key that
    // holds the price.
    const auto module = [&](AppmetricaEvent event, ModuleType type, int level) {
        analytics->OnUniversalEvent(ToPayload(ModulePurchaseReport{.kind = event, .purchase = {type, level, silver, 7}}));
    };
    module(AppmetricaEvent::Buy, ModuleType::Damage, 2);
    EXPECT_EQ(LastParameters().Dump(), R"({"Module":{"Damage":{"04 Silver":{"7":"150.0"}}}})");

    // This price is kept for the next Boost and then forgotten: the first Boost shows 5 Gold, and
    // the second falls back to the 150 Silver of its own purchase.
    analytics->OnUniversalEvent(ToPayload(BoostRequestReport{.price = {CurrencyType::Gold, Decimal(5)}}));
    module(AppmetricaEvent::Boost, ModuleType::Armor, 2);
    EXPECT_EQ(LastParameters().Dump(), R"({"Module":{"Armor":{"03 Gold":{"7":"5.0"}}}})");
    module(AppmetricaEvent::Boost, ModuleType::Armor, 3);
    EXPECT_EQ(LastParameters().Dump(), R"({"Module":{"Armor":{"04 Silver":{"7":"150.0"}}}})");

    analytics->OnUniversalEvent(ToPayload(AutoBuyReport{.cost = {CurrencyType::Silver, Decimal(40)}}));
    EXPECT_EQ(LastParameters().Dump(), R"({"Equipment":{"AutoBuy":{"0":"40.0"}}})");
    EXPECT_EQ(Events().back()["event"].AsString(""), "Buy");
    analytics->OnUniversalEvent(
        ToPayload(ConsumableUseReport{.unitName = "Ranger", .consumableId = 140, .consumableName = "Mine"}));
    EXPECT_EQ(LastParameters().Dump(), R"({"Ranger":"140 Mine"})");
    const std::size_t before = Events().size();
    analytics->OnUniversalEvent(ToPayload(CoUnitTradeReport{.coUnitId = 3}));
    // These values come as a bare list and not through ToPayload; the shape does not match, so no
    // event is made.
    analytics->OnUniversalEvent({AppmetricaEvent::ConsumableUse, "Ranger", 140});
    analytics->OnUniversalEvent(EventInfo_U());
    EXPECT_EQ(Events().size(), before) << "a list of another shape reports nothing";
}

TEST_F(AnalyticsTest, GivesTheDeviceIdOnlyInTheRunThatStoresIt) {
    const std::string id = metrica->AppmetricaDeviceId();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(store.GetString(AbstractMetrica::APPMETRICA_DEVICE_ID_PREFS_KEY), id);
    metrica->Init();
    EXPECT_EQ(metrica->AppmetricaDeviceId(), id);

    // A new service on the same store finds an ID already there, so it gives an empty one and
    // leaves the stored ID as it was.
    EXPECT_EQ(NewMetrica(store).AppmetricaDeviceId(), "");
    EXPECT_EQ(store.GetString(AbstractMetrica::APPMETRICA_DEVICE_ID_PREFS_KEY), id);
}

TEST_F(AnalyticsTest, SendsTheLevelOnlyWhenItChanges) {
    const std::size_t before = Lines("profile").size();
    metrica->ReportUserProfileLevel(0);
    EXPECT_EQ(Lines("profile").size(), before);
    metrica->ReportUserProfileLevel(3);
    metrica->ReportUserProfileLevel(3);
    ASSERT_EQ(Lines("profile").size(), before + 1);
    EXPECT_EQ(Lines("profile").back()["attributes"]["Level"].AsInt(), 3);
}

TEST_F(AnalyticsTest, SendsTheReceiptsOwnDataAndSignatureAndNothingForABrokenOne) {
    const StoreProduct product{.id = "gold_500", .isoCurrencyCode = "EUR", .price = Decimal(4)};
    // As the game server writes them for the stand-in store.
    const Json order = Json::Object({{"orderId", Json("t1")}, {"productId", Json("gold_500")}});
    // The order is text inside text: the receipt's Payload is a string of JSON, whose json field
    // is again a string of JSON. The report must pass on that inner string unchanged, since a
    // signature is valid for the exact text it was made for.
    const Json signedOrder = Json::Object({{"json", Json(order.Dump())}, {"signature", Json("local")}});
    const std::string receipt =
        Json::Object({{"Store", Json("Local")}, {"TransactionID", Json("t1")}, {"Payload", Json(signedOrder.Dump())}}).Dump();
    metrica->ReportRevenue({product, receipt});
    const auto revenue = Lines("revenue");
    ASSERT_EQ(revenue.size(), 1u);
    const Json payload = *Json::Parse((*Json::Parse(receipt))["Payload"].AsString());
    EXPECT_EQ(revenue[0]["receipt"]["data"], payload["json"]);
    EXPECT_NE(revenue[0]["receipt"]["data"].AsString(""), "json");
    EXPECT_EQ(revenue[0]["receipt"]["signature"], payload["signature"]);
    EXPECT_EQ(revenue[0]["productId"].AsString(""), "gold_500");

    // The third receipt parses but its payload lacks a signature; like the empty and the
    // unreadable one, it must add no line and not throw.
    for (const std::string broken : {"", "not json", R"({"Payload":"{\"json\":\"x\"}"})"})
        metrica->ReportRevenue({product, broken});
    EXPECT_EQ(Lines("revenue").size(), 1u);
}

TEST_F(AnalyticsTest, PassesOnTheCrashesOfEarlierRunsOnceAndTheExceptionsThatAreLogged) {
    CrashKeeper::KeepIn(folder / "crashes");
    // The number in the file name is the crash's time in Unix seconds, from which the report's
    // Time line is made.
    WriteWholeFile(folder / "crashes" / "crash-1800000000.txt", "Fatal signal: segmentation fault");
    metrica->Init();
    metrica->Init();
    auto reported = Lines("error");
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0]["condition"].AsString(""), "Crash");
    EXPECT_EQ(reported[0]["stackTrace"].AsString(""), "Time: 2027-01-15 08:00:00\nText: Fatal signal: segmentation fault");
    EXPECT_TRUE(CrashKeeper::Kept().empty());

    Log::Warning("a plain warning");
    Log::Exception(std::runtime_error("the turret has no barrel"));
    reported = Lines("error");
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[1]["condition"].AsString(""), "the turret has no barrel");

    metrica->Owner().Destroy();
    // The frame lets the destruction finish; after it the service must no longer listen to the
    // log, or the log would call an object that is gone.
    RunFrames(1);
    Log::Exception(std::runtime_error("after the end"));
    EXPECT_EQ(Lines("error").size(), 2u);
    errors.clear();
}

TEST_F(AnalyticsTest, FollowsThePauseOnlyWhenItChanges) {
    const std::size_t resumes = Lines("resume").size();
    // A new service counts as not paused, so this call writes nothing. Of the next two the first
    // writes a pause, and the last call writes the one resume.
    metrica->OnApplicationPause(false);
    metrica->OnApplicationPause(true);
    metrica->OnApplicationPause(true);
    metrica->OnApplicationPause(false);
    EXPECT_EQ(Lines("pause").size(), 1u);
    EXPECT_EQ(Lines("resume").size(), resumes + 1);
}

TEST_F(AnalyticsTest, AttributionReportsAFailureWithItsReasonAndADeclineWithout) {
    auto& attribution = world.CreateObject("Attribution").AddComponent<AppsFlyerImpl>();
    attribution.UseReport(report);
    attribution.TrackPurchaseFailed("gold_500", "UserCancelled", "EUR", Decimal(4));
    attribution.TrackPurchaseDeclined("gold_500", "EUR", Decimal(4));
    attribution.TrackBattleComplete(9, 0);
    const auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    // The whole text is compared, so the declined purchase below proves that its reason is left
    // out and not just empty.
    EXPECT_EQ(events[0]["values"].Dump(),
              R"({"af_price":"4","af_currency":"EUR","af_content_id":"gold_500","reason":"UserCancelled"})");
    EXPECT_EQ(events[1]["event"].AsString(""), "purchase_declined");
    EXPECT_EQ(events[1]["values"].Dump(), R"({"af_price":"4","af_currency":"EUR","af_content_id":"gold_500"})");
    EXPECT_EQ(events[2]["values"]["af_quantity"].AsString(""), "0");
}

}  // namespace
}  // namespace Orv
