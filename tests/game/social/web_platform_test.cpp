/*
 * These tests drive the store and social layer from outside, through its static lookups, an idle
 * service whose events are emitted by hand, and the view of a group in a list. The achievement
 * tests choose a play service, call Init and then read ids; both steps change static state, so
 * that order matters and the fixture undoes the choice. The group tests build groups that listen
 * to one shared service, emit its events, and watch membership, the group's own events and a
 * counter that stands in for the social settings.
 */
#include <ranges>

#include "engine/scene/template.h"
#include "engine/window/window.h"
#include "game/contracts/social/i_social_settings.h"
#include "game/contracts/social/social_action.h"
#include "game/social/platform/achievements_ids.h"
#include "game/social/platform/social_network_group.h"
#include "game/social/platform/social_service.h"
#include "game/social/platform/web_tools.h"
#include "social_fixture.h"
#include "support/engine_world.h"

namespace Orv {
namespace {

using AchievementsIds::PlayServiceType;

// The chosen play service is static and would outlive a test. The destructor clears it, which also
// happens when an ASSERT has left the test body early.
class AchievementsIdsTest : public Testing::WorldTest {
protected:
    ~AchievementsIdsTest() override { AchievementsIds::UsePlayService(std::nullopt); }
};

TEST_F(AchievementsIdsTest, TranslateBothWaysForTheServicesThatHaveIds) {
    AchievementsIds::UsePlayService(PlayServiceType::GooglePlay);
    AchievementsIds::Init();
    ASSERT_TRUE(AchievementsIds::IsInited());
    // The set drops duplicates, so its final size of 51 shows that no two achievements share a
    // store id, which the way back from id to enum depends on.
    std::set<std::string> ids;
    for (const auto achievement : EnumValues<AchievementsIds::Id>()) {
        const std::string id = AchievementsIds::GetAchievementIdFromDataDic(achievement);
        EXPECT_EQ(id.size(), 16u);
        ids.insert(id);
        // The same variable takes the results of both lookups. The store id and the enum's name
        // must each lead back to the value that the loop started from.
        AchievementsIds::Id back{};
        ASSERT_TRUE(AchievementsIds::GetAchievementIdFromStoreId(id, back));
        EXPECT_EQ(back, achievement);
        ASSERT_TRUE(AchievementsIds::GetAchieveIdFromEnumString(std::string(EnumName(achievement)), back));
        EXPECT_EQ(back, achievement);
    }
    EXPECT_EQ(ids.size(), 51u);
    EXPECT_EQ(AchievementsIds::GetLeaderboardId().size(), 16u);

    AchievementsIds::UsePlayService(PlayServiceType::IOSGameCenter);
    AchievementsIds::Init();
    EXPECT_EQ(AchievementsIds::GetAchievementIdFromDataDic(AchievementsIds::Id::Survivor).substr(0, 4), "grp.");
    EXPECT_TRUE(AchievementsIds::GetLeaderboardId().starts_with("grp."));
}

TEST_F(AchievementsIdsTest, FailWithTheirLinesWhereTheServiceHasNoneOrThereIsNoService) {
    // Here Init succeeds and the leaderboard has an id, yet both achievement lookups find nothing.
    // Being inited therefore does not promise that an achievement can be translated.
    AchievementsIds::UsePlayService(PlayServiceType::MACGameCenter);
    AchievementsIds::Init();
    EXPECT_TRUE(AchievementsIds::IsInited());
    AchievementsIds::Id id{};
    EXPECT_FALSE(AchievementsIds::GetAchievementIdFromStoreId("grp.1002", id));
    EXPECT_FALSE(AchievementsIds::GetAchieveIdFromEnumString("Survivor", id));
    EXPECT_EQ(AchievementsIds::GetLeaderboardId(), "grp.leaderboard.rating");
    // The whole list is compared, so an additional line or another order fails as well. It is
    // cleared afterwards because the second half compares a complete list again.
    EXPECT_EQ(errors, (std::vector<std::string>{"!!! storeIdToEnum not contains key grp.1002 !!!",
                                                "!!! enumStringToEnum not contains key Survivor !!!"}));
    errors.clear();

    // Without a chosen service the current one is Disabled. Init then reports the missing
    // achievement ids and stays uninitialised, and asking for the leaderboard adds the second line
    // and yields an empty string.
    AchievementsIds::UsePlayService(std::nullopt);
    EXPECT_EQ(AchievementsIds::CurrentPlayService(), PlayServiceType::Disabled);
    AchievementsIds::Init();
    EXPECT_FALSE(AchievementsIds::IsInited());
    EXPECT_EQ(AchievementsIds::GetLeaderboardId(), "");
    EXPECT_EQ(errors,
              (std::vector<std::string>{"!!! YOU MUST DEFINE ACHIEVEMENTS IDs !!!", "!!! YOU MUST DEFINE LEADERBOARD ID !!!"}));
    errors.clear();
}

TEST_F(AchievementsIdsTest, WebToolsAnswerNeutrallyOutsideAPageAndTheMarketHidesItsObjects) {
    // The component class is registered before the scene text that names it is built.
    Classes().Add<AndroidMarket>();
    EXPECT_EQ(WebTools::GetPlatform(), SocialPlatform::Undefined);
    EXPECT_EQ(WebTools::GetUrlVars(), "");
    Engine::SceneObject& market = Make(R"({"name": "Market", "components": {"AndroidMarket": {"amazonObjects": ["A", "B"]}},
                                           "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    // The market gets one frame to act on its list. A and B are listed and go inactive; C is a
    // child as well but not listed, so it stays.
    RunFrames(1);
    const auto active = [&](std::string_view name) { return market.Find(name)->IsActive(); };
    EXPECT_FALSE(active("A"));
    EXPECT_FALSE(active("B"));
    EXPECT_TRUE(active("C"));
}

/// Counts the joins that are reported, and has no services of its own.
struct ReportCounter final : SenderBase, SubscriberBase, ISocialSettings {
    SocialPlatform Platform() const override { return SocialPlatform::Undefined; }
    SocialPlatform CurrentRegionSocial() const override { return SocialPlatform::Undefined; }
    ISocialService* GetSocialService() override { return nullptr; }
    ISocialService* GetSocialService(SocialPlatform) override { return nullptr; }
    bool SocialJoined() const override { return false; }
    bool SocialAwarded() const override { return false; }
    // Actions other than a join leave the count alone, so the tests can compare it with an exact
    // number of joins.
    void ReportSocialActivity(SocialAction action) override { reports += action == SocialAction::joined ? 1 : 0; }

    int reports = 0;
};

/// Groups of the idle service, with the game's real profile and a counter of reports.
class SocialGroupTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        // These ids decide which network a group belongs to: "club7" is the first network's group,
        // "brakmoor.fb" the second's, and an id such as "club8" is neither.
        IGameData::Options().socialGroups = Parsed(R"({"vk": "club7", "fb": "brakmoor.fb"})");
    }

    // Returns a group that is already wired up: its services are injected first, and then it
    // starts to listen to the shared service. Groups made earlier in a test go on listening for as
    // long as the test holds them.
    std::shared_ptr<SocialNetworkGroup> Group(const std::string& id, bool isMember = false) {
        auto group = std::make_shared<SocialNetworkGroup>(
            SocialNetworkGroupInfo{id, "Brakmoor", "", "https://brakmoor.example/" + id}, isMember, service);
        // The container is built on the first call and shared by the later groups, so they all
        // report to the same counter and read the same profile.
        if (!services) {
            services.emplace(Game().GetWorld().ActiveScene(), nullptr);
            services->Bind<ISocialSettings>().ToInstance(counter);
            services->Bind<IProfile>().ToInstance(Me());
        }
        group->Inject(*services);
        group->AddEventHandlers();
        return group;
    }
    int Joins() const { return counter.reports; }

    SocialService service;
    ReportCounter counter;
    // Declared last and so destroyed first, before the counter that is bound into it.
    std::optional<Container> services;
};

TEST_F(SocialGroupTest, AJoinOfThisGroupIsReportedOnceForTheFirstNetworkAndEveryTimeForTheSecond) {
    auto vk = Group("club7");
    int joined = 0;
    vk->Joined.Subscribe(service, [&](const std::string&) { ++joined; });
    // The service's event reaches a listening group whatever id it carries. The group has to
    // compare the id with its own, or a foreign join would make it a member.
    service.GroupJoined.Emit("another");
    EXPECT_FALSE(vk->IsMember());
    service.GroupJoined.Emit("club7");
    RunSeconds(1);
    EXPECT_TRUE(vk->IsMember());
    EXPECT_EQ(joined, 1);
    EXPECT_EQ(Joins(), 1);

    // The first join is in the profile once its report has been answered.
    Me().SocialActivity().push_back(SocialAction::joined);
    // The first group still listens too, so this event reaches two groups with the same id. The
    // count stays at 1 because the profile already holds a join.
    auto again = Group("club7");
    service.GroupJoined.Emit("club7");
    RunSeconds(1);
    EXPECT_TRUE(again->IsMember());
    EXPECT_EQ(Joins(), 1);

    // The profile's recorded join holds back the first network only: this one raises the count
    // from 1 to 2.
    auto fb = Group("brakmoor.fb");
    service.GroupJoined.Emit("brakmoor.fb");
    RunSeconds(1);
    EXPECT_EQ(Joins(), 2);

    auto failing = Group("club8");
    int failures = 0;
    failing->JoinFailed.Subscribe(service, [&] { ++failures; });
    // The error event carries no group id. A group passes on the first one and stays silent on the
    // second, so two events make one failure.
    service.GroupJoinErrorOccured.Emit();
    service.GroupJoinErrorOccured.Emit();
    EXPECT_EQ(failures, 1);
}

TEST_F(SocialGroupTest, TheListItemShowsTheJoinPartUntilTheGroupIsJoinedAndThenTheLink) {
    auto& item = Instantiate(*Template::Parse(R"({"name": "Line", "components": {"SettingsSocialGroupItemView":
        {"joinGroupRoot": "Join", "linkGroupRoot": "Link"}}, "children": [{"name": "Join"}, {"name": "Link"}]})"));
    auto& view = *item.GetComponent<SettingsSocialGroupItemView>();
    const auto shown = [&](std::string_view name) { return item.Find(name)->IsActive(); };

    // A group that is already joined shows its link straight away, without any event.
    view.Initialize(Group("club7", true));
    EXPECT_FALSE(shown("Join"));
    EXPECT_TRUE(shown("Link"));

    // The same view is initialised a second time, now with a group that is not joined, and has to
    // swap both parts back.
    view.Initialize(Group("club7"));
    EXPECT_TRUE(shown("Join"));
    EXPECT_FALSE(shown("Link"));
    view.JoinGroupButtonClick();
    // No frame runs between the event and the checks, so the view must switch within the event
    // itself.
    service.GroupJoined.Emit("club7");
    EXPECT_FALSE(shown("Join"));
    EXPECT_TRUE(shown("Link"));
    view.LinkButtonClick();
    EXPECT_EQ(System<Window>().LastOpenedUrl(), "https://brakmoor.example/club7");
}

}  // namespace
}  // namespace Orv
