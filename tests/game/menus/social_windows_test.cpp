/*
 * Checks the rating, statistics, awards, account, chat and clan tournament menus in two ways.
 * Plain tests feed tables of values to static functions and read chat records from JSON text.
 * Window tests play the real game by scripts, and a listener on the event manager records the
 * requests a click caused. Several of them prove that nothing happened, so they let time pass
 * after the click before they look. The last few place small widgets built from JSON in the
 * hangar.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/canvas/controls/scroll_view.h"
#include "engine/scene/world.h"
#include "game/battle/statistics/standings_request.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/battle/request_scores_type.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/clans/clan_settings.h"
#include "game/contracts/game_data/server_options.h"
#include "game/contracts/messages/player_action_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/player_action_request.h"
#include "game/contracts/ui_layer/page.h"
#include "game/foundation/i_development_data.h"
#include "game/foundation/json/json_prefs.h"
#include "game/hangar/widgets/money_icon.h"
#include "game/hangar/widgets/panel_stat.h"
#include "game/hangar/widgets/ui_unit_slot.h"
#include "game/menus/clans/clans_tournament.h"
#include "game/menus/rating/wnd_awards.h"
#include "game/menus/rating/wnd_rating.h"
#include "game/menus/rating/wnd_stat.h"
#include "game/menus/social/wnd_social.h"
#include "game/server_link/http/data_key.h"
#include "game/social/chat/chat.h"
#include "game/social/records/chat_records.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_manager.h"
#include "game/ui_layer/screens/bk_controller.h"
#include "game/ui_layer/widgets/state_visualizer.h"
#include "support/game_fixture.h"
#include "support/screens_fixture.h"

namespace Orv {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(RatingRules, OnlyAClimbWorthShowingIsAnimated) {
    using enum RatingArea;
    struct Case {
        RatingArea area;
        // The player's place in each area; the rule for one area may look at the place in a
        // smaller one.
        OrderedMap<RatingArea, int> places;
        bool animated;
    };
    // The cases sit on both sides of the limits. Third in the region lets the country list animate
    // and fourth does not; tenth in the country lets the world list animate and eleventh does not,
    // even with first place in the region. Clan and friends do not animate even from first place.
    const Case cases[] = {
        {Region, {{Region, 40}}, true},
        {Country, {{Country, 5}, {Region, 4}}, false},
        {Country, {{Country, 50}, {Region, 3}}, true},
        {World, {{World, 90}, {Country, 11}, {Region, 1}}, false},
        {World, {{World, 90}, {Country, 10}, {Region, 3}}, true},
        {Clan, {{Clan, 1}, {Region, 1}}, false},
        {Friends, {{Friends, 1}, {Region, 1}}, false},
    };
    for (const Case& test : cases)
        EXPECT_EQ(WndRating::AnimatesClimb(test.area, test.places), test.animated) << EnumName(test.area);
}

TEST(RatingRules, TheRankStripScrollsToAFocusedRankByWhereItStands) {
    // The rank's anchored y, the grid's height, and the strip's position: top and bottom past their ends, else linear between.
    const std::tuple<float, float, float> cases[] = {{-1396, 1928, 1 - 916.0f / 968},
                                                     {-479, 1928, 1},
                                                     {-480, 1928, 1},
                                                     {-1929, 1928, 0},
                                                     {-1448, 1928, 0},
                                                     {-964, 1928, 0.5f}};
    // The first case in numbers: 480 at each end of the 1928 high grid leaves 968 to travel, and a
    // rank at -1396 is 1396 - 480 = 916 into it. A rank at -964 is 484 in, exactly half way.
    for (auto [y, height, position] : cases) EXPECT_NEAR(WndStat::FocusScrollPosition(y, height), position, 1e-5f) << y;
}

TEST(RatingRules, TheListScrollsToKeepALineInView) {
    // Twenty lines, of which eight fit: the first four are at the top, the last four at the bottom.
    EXPECT_FLOAT_EQ(WndRating::ScrollPosition(3, 20, 8), 1);
    EXPECT_FLOAT_EQ(WndRating::ScrollPosition(16, 20, 8), 0);
    EXPECT_FLOAT_EQ(WndRating::ScrollPosition(10, 20, 8), 1 - 6.0f / 12);
}

TEST(StatCard, DotLeadersFillTheRoomAndStopWhenTheLabelCannotWiden) {
    // Counts one unit per character, so the widths can be worked out by hand.
    const auto width = [](const std::string& text) { return static_cast<float>(text.size()); };
    // Each dot comes with a space, so the width goes 5, 7, 9, 11 and stops at the first value not
    // below 10. The result may thus overrun the room by a little.
    EXPECT_EQ(WndStat::DotLeaders("Kills", 10, width), "Kills . . .");
    // Six units already exceed the room of 3, so no dot is added and the label is not cut.
    EXPECT_EQ(WndStat::DotLeaders("Deaths", 3, width), "Deaths");
    // A label whose width is fixed would take dots for ever.
    EXPECT_EQ(WndStat::DotLeaders("Damage", 50, [](const std::string&) { return 12.0f; }), "Damage");
}

TEST(StatCard, TheFavouriteUnitScoresItsLeadAndItsBattles) {
    const auto unit = [](int battles, int kills, int deaths) {
        VehicleUpgrades upgrades;
        upgrades.battlesCount = battles, upgrades.battlesKills = kills, upgrades.battlesDeaths = deaths;
        return WndStat::FavouriteScore(upgrades);
    };
    EXPECT_EQ(unit(10, 10, 0), 0);
    // Battles and the lead of kills over deaths score apart and are added. 100 battles give 10
    // while a lead of 10 gives nothing.
    EXPECT_EQ(unit(100, 10, 0), 10);
    EXPECT_EQ(unit(10, 40, 0), 10);
    // 15 battles give 10 and a lead of 40 gives another 10; with 10 battles the same lead scored
    // 10 alone.
    EXPECT_EQ(unit(15, 40, 0), 20);
    EXPECT_EQ(unit(100, 2000, 100), 100);
    // The counts are the server's: a lead beyond an int's range still scores.
    constexpr int kMost = std::numeric_limits<int>::max();
    // The lead here is 4,294,967,295, so the subtraction needs a type wider than int. It scores no
    // more than the lead of 1900 above.
    EXPECT_EQ(unit(100, kMost, -kMost - 1), 100);
    // A lead far below zero takes nothing away: the 10 for the battles remains.
    EXPECT_EQ(unit(100, -kMost - 1, kMost), 10);
}

TEST(TournamentAwards, ThreeCardsPutTheFirstInTheMiddle) {
    EXPECT_THAT((std::vector{WndTorneioAward::SlotOf(0, 3), WndTorneioAward::SlotOf(1, 3), WndTorneioAward::SlotOf(2, 3)}),
                ElementsAre(1, 0, 2));
    // With two cards there is no middle, and each index keeps its own slot.
    EXPECT_EQ(WndTorneioAward::SlotOf(1, 2), 1);
    EXPECT_EQ(WndTorneioAward::DemoTorneioAwards(false).size(), 2u);
    EXPECT_EQ(WndTorneioAward::DemoTorneioAwards(true).back().place, 7);
}

TEST(SocialAccounts, TheLinesFollowTheServicesTheBuildHas) {
    using enum SocialPlatform;
    const auto has = [](std::vector<SocialPlatform> services) {
        // The services are captured by value because the returned function outlives the parameter
        // they came in.
        return [services](SocialPlatform platform) { return std::ranges::count(services, platform) > 0; };
    };
    EXPECT_THAT(WndSocial::OfferedPlatforms(has({}), false, false), ElementsAre(Mail));
    // Having a service is not enough: Facebook and Vkontakte are present here but get no line,
    // while Mail has one in each of these cases without being listed.
    EXPECT_THAT(WndSocial::OfferedPlatforms(has({Facebook, Vkontakte, Discord}), false, false), ElementsAre(Discord, Mail));
    // The last flag brings Vkontakte in. The lines have an order of their own, with Telegram first
    // although it was given second.
    EXPECT_THAT(WndSocial::OfferedPlatforms(has({Vkontakte, Telegram}), false, true), ElementsAre(Telegram, Vkontakte, Mail));
    // The first flag hides Telegram even though the service is there.
    EXPECT_THAT(WndSocial::OfferedPlatforms(has({Telegram}), true, false), ElementsAre(Mail));
}

TEST(StateVisualizers, AGroupShowsOnlyWhenAllItsFlagsAreSet) {
    using enum PlayerVisualState;
    const auto state = static_cast<PlayerVisualState>(static_cast<int>(Self) | static_cast<int>(Online));
    const auto shows = [](PlayerVisualState in, std::vector<PlayerVisualState> required) {
        // A flag counts as set when masking the state with it gives the flag back. An empty list
        // of flags passes, since all_of over nothing is true, so a group without conditions is
        // shown.
        return std::ranges::all_of(
            required, [in](PlayerVisualState flag) { return !StateVisualizer::NotEqual(StateVisualizer::And(in, flag), flag); });
    };
    EXPECT_TRUE(shows(state, {Online}));
    EXPECT_FALSE(shows(state, {Online, Vip}));
    EXPECT_TRUE(shows(state, {}));
    EXPECT_FALSE(shows(static_cast<PlayerVisualState>(0), {Self}));
    EXPECT_EQ(PlayerFlags(true, false, true), static_cast<PlayerVisualState>(2 | 8 | 16));
}

TEST(ChatModel, TheLinesOfOneSenderCanBeDropped) {
    auto line = [](int sender, int id) {
        auto player = std::make_shared<UIPlayerInfo>();
        player->id = sender;
        return std::make_shared<ChatItem>(player, id, "hi", 0);
    };
    Chat chat(ChatTab::Country);
    // Sender 1 owns the newest line, number 12, so dropping its lines tells whether LastID is kept
    // apart from the lines still held.
    chat.AddItems({line(1, 10), line(2, 11), line(1, 12)});
    EXPECT_EQ(chat.RemoveItemsOf(1), 2);
    ASSERT_EQ(chat.Items().size(), 1u);
    EXPECT_EQ(chat.Items().front()->ID(), 11);
    // The next poll still starts after the newest line that came.
    EXPECT_EQ(chat.LastID(), 12);
}

namespace Models = Zerez::Models;

TEST(ChatRecords, APlayersAccountIsTheFirstPlatformThatNamesOne) {
    const auto read = [](std::string_view json) { return Models::Player::Create(JsonPrefs(Json::Parse(json).value())); };
    EXPECT_EQ(read(R"({"facebook": "", "vkontakte": "v1"})").social->platform, SocialPlatform::Vkontakte);
    // Both platforms name an account, and only one is kept: facebook's f1 is taken and mail's m1
    // is passed over.
    EXPECT_EQ(read(R"({"facebook": "f1", "mail": "m1"})").social->uid, "f1");
    const Models::Player plain = read(R"({"id": 4, "nickName": "Wren", "score": 9, "isVip": true})");
    // A document without any platform key leaves the account empty, and one without a clan leaves
    // the pointer null; neither is an error.
    EXPECT_FALSE(plain.social.has_value());
    EXPECT_EQ(plain.clan, nullptr);
    EXPECT_TRUE(plain.isVip && plain.score == 9 && plain.nickName == "Wren");
}

TEST(ChatRecords, APlayerIsOnlineForFiveMinutesAfterActing) {
    Models::Player player;
    // A player with no recorded activity is offline.
    EXPECT_FALSE(player.IsOnline(1'000));
    player.lastActivityTimestamp = 1'000;
    EXPECT_TRUE(player.IsOnline(1'299));
    // The limit itself is already too late: 299 seconds after acting the player is online, 300
    // seconds after it is not.
    EXPECT_FALSE(player.IsOnline(1'300));
}

TEST(ChatRecords, AChatDocumentKeepsItsRoomsLinesAndRequests) {
    // The document mixes good and bad entries: a bare number among the country's messages and a
    // string in place of the region's room.
    const Json document = Json::Parse(R"({"ban": 55, "messages": {
        "country": {"name": "All", "messages": [{"messageId": 3, "message": "hi", "id": 8, "createTime": 60}, 4]},
        "clan": {"requests": [{"requestId": 9, "id": 2}]},
        "unspecified": {"code": "x"}, "region": "none"}})")
                              .value();
    const Models::Chat chat = Models::Chat::Create(JsonPrefs(document));
    EXPECT_EQ(chat.Ban, 55);
    // The region gave no room because its value is not an object. The keys come in the order of
    // the rooms, not in that of the document, where unspecified stands third.
    EXPECT_THAT(chat.Rooms.Keys(), ElementsAre(Models::ChatRoom::Unspecified, Models::ChatRoom::Country, Models::ChatRoom::Clan));
    const Models::Message& line = chat.Rooms.At(Models::ChatRoom::Country).Messages.at(0);
    // In a line, messageId is the number of the line and id is that of its sender.
    EXPECT_TRUE(line.Id() == 3 && line.Content() == "hi" && line.Sender().id == 8 && line.CreateTime() == 60);
    // The stray number was skipped without losing the line before it.
    EXPECT_EQ(chat.Rooms.At(Models::ChatRoom::Country).Messages.size(), 1u);
    EXPECT_EQ(chat.Rooms.At(Models::ChatRoom::Clan).Requests.at(0), Models::Request{.id = 9});
}

TEST(ChatRecords, AWeeklyAwardNeedsAPlaceAndAPrize) {
    const auto award = [](std::string_view json) { return Json::Parse(json).value(); };
    const Json won = award(R"({"name": "North", "place": 2, "price": {"currency": "gold", "value": 40}})");
    const Models::WeeklyAward region(Models::WeeklyAwardsArea::Region, won);
    EXPECT_TRUE(region.Place == 2 && region.AreaName == "North" && region.Award.currency == PriceCurrency::Gold);
    EXPECT_THROW(Models::WeeklyAward(Models::WeeklyAwardsArea::World, award(R"({"place": 0, "price": {"currency": "Gold"}})")),
                 std::invalid_argument);
    // A place alone is not enough: without a price the constructor throws.
    EXPECT_THROW(Models::WeeklyAward(Models::WeeklyAwardsArea::World, award(R"({"place": 1})")), std::invalid_argument);
    // From gives an empty optional for the same input that makes the constructor throw, so a
    // caller can pass over a bad award without catching.
    EXPECT_FALSE(Models::WeeklyAward::From(Models::WeeklyAwardsArea::World, award(R"({"place": 1})")).has_value());
    EXPECT_TRUE(Models::WeeklyAward::From(Models::WeeklyAwardsArea::Region, won).has_value());
}

}  // namespace
}  // namespace Orv

namespace Orv {
namespace {

/// The real game with a week of rivals, played by scenario lines.
class SocialWindows : public Testing::GameTest {
protected:
    void SetUp() override {
        Play("skip to hangar\nseed rivals");
        // Subscribed only once the hangar is reached, so events from the start of the game are not
        // counted.
        KelManager::AddSubscriber(heard);
    }

    // An event that was not heard has no entry, and at would throw for it, hence the check first.
    std::size_t Heard(KelEvent e) const { return heard.events.contains(e) ? heard.events.at(e).size() : 0; }

    Testing::Overheard heard;
};

TEST_F(SocialWindows, AStatisticLineIsNoButton) {
    // The final wait gives the click time to cause a request; without it a count of zero would
    // prove little.
    Play("click Hangar/PlayerCard\nwait window Stat\nwait 1\nclick Stat0\nwait 0.3");
    EXPECT_EQ(Heard(KelEvent::PlatformShowMyLeaderboard), 0u);
    EXPECT_EQ(Heard(KelEvent::PlayerRequest), 0u);
}

TEST_F(SocialWindows, AGamepadFocusScrollsTheRankStripToWhereThatRankStands) {
    Play("click Hangar/PlayerCard\nwait window Stat\nwait 1");
    // The window is found by its component in the persistent scene, since the test needs its
    // object to walk through the ranks below it.
    SceneObject* window = nullptr;
    for (SceneObject* object : Game().GetWorld().PersistentScene().Top().Subtree())
        if (object->GetComponent<WndStat>()) window = object;
    ASSERT_TRUE(window);
    std::vector<BKController*> ranks;
    for (SceneObject* object : window->Subtree()) {
        auto* rank = object->GetComponent<BKController>();
        if (rank && rank->View().item == KelItem::Rank) ranks.push_back(rank);
    }
    // Far enough down the strip to need scrolling, but not so far that the strip reaches its end;
    // the assertions below hold the test to that.
    constexpr std::size_t kFocused = 24;
    ASSERT_GT(ranks.size(), kFocused);
    BKController& focused = *ranks[kFocused];
    // Emits the focus signal directly, so no gamepad is needed.
    focused.OnJoySelect.Emit(focused);
    Play("wait 0.4");
    // The parent of the ranks is the grid, whose height the scroll rule takes.
    const float height = RectTransform::Of(*focused.Owner().Parent()).Height();
    const float expected = std::clamp(WndStat::FocusScrollPosition(focused.Rect().AnchoredPosition().y, height), 0.0f, 1.0f);
    // At either end the position is clamped, and a strip that had not scrolled to this rank could
    // still match. Strictly between the ends, only the right scroll passes.
    ASSERT_GT(expected, 0.0f);
    ASSERT_LT(expected, 1.0f);
    EXPECT_NEAR(window->FindDescendant("List")->GetComponent<ScrollView>()->VerticalNormalizedPosition(), expected, 1e-4f);
}

TEST_F(SocialWindows, OnlyTheBuyButtonBuysAKit) {
    // The last click lands on a sticker of the chosen kit and not on a buy button, so the sheet
    // must stay open and no purchase may be asked for.
    Play("click Hangar/Chat\nwait window Chat\nclick Board/Input/Stickers\nwait window SmileGroup\nwait 0.5\nclick KitIcon_1\n"
         "wait 0.4\nscroll Sheet/Stickers 10\nwait 0.5\nclick Sticker_55_Sticker_GoodGame\nwait 0.3");
    EXPECT_EQ(Heard(KelEvent::BuyStickerKit), 0u);
    EXPECT_TRUE(KelGUI::WindowExists(KelWindow::SmileGroup));
}

TEST_F(SocialWindows, ThePopupOfALineThatIsGoneDoesNothing) {
    Play("guest says \"hold the bridge\"\nclick Hangar/Chat\nwait window Chat\nwait text \"hold the bridge\"\n"
         "click \"hold the bridge\"\nwait window PopupPlayer\nwait 0.4");
    // Removes the chat line from under its open popup, so the popup is left pointing at a line
    // that no longer exists.
    for (Engine::SceneObject* object : Game().GetWorld().PersistentScene().Top().Subtree()) {
        if (object->Name() == "ChatL" && object->IsActive()) object->Destroy();
    }
    // A reply would put the sender's name into the input, so the absence of that text shows that
    // the button did nothing.
    Play("wait 0.2\nclick \"Reply\"\nwait 0.3\nexpect no text \"Wren [guest], \"");
}

TEST_F(SocialWindows, TheDevelopersKeyShowsSampleTournamentPrizes) {
    if (!Get<IDevelopmentData>().DebugOn()) GTEST_SKIP() << "the developer's keys answer only in a debug build";
    Play("tap Digit8\nwait window TorneioAward\nwait 1\nexpect text \"Россия\"\nexpect text \"Челябинская область\"");
}

TEST_F(SocialWindows, AClimbEndsBeforeItsLinesAreMadeAnew) {
    Play("click Hangar/Menu/Ratings\nwait window Rating\nwait 1\nclick PanelTop/Back\nwait no window Rating\nadd rating 3");
    // Asks for the standings as the end of a battle does; the rating window then opens by itself,
    // without a click.
    Get<IStatistics>().Reaction(Message::DataRequest,
                                Pack(StandingsRequest{.key = DataKey::GetScore, .scores = RequestScoresType::EndBattle}));
    ASSERT_TRUE(RunUntil([] { return KelGUI::WindowExists(KelWindow::Rating); }));
    auto& window = dynamic_cast<WndRating&>(*KelGUI::GetWindowController(KelWindow::Rating));
    // The event below has to arrive while the climb is running, so the test waits for that state
    // and not for a fixed time.
    ASSERT_TRUE(RunUntil([&] { return window.IsAnimating(); }));
    // The answer to a friend request makes the lines anew, which would pull them from under a
    // climb still moving them.
    KelGUI::Event(KelEvent::PlayerResponse, PackEvent(PlayerActionMessage{.action = PlayerActionRequest::AddFriend, .id = 5}));
    RunSeconds(1);
    EXPECT_FALSE(window.IsAnimating());
    // The count shows that the remade list neither doubled its lines nor lost some when the climb
    // was cut short.
    EXPECT_EQ(window.Lines().size(), 13u);
}

}  // namespace
}  // namespace Orv

namespace Orv {
namespace {

/// The real game without rivals, so that the clans' tournament has no clan to show.
class ClansTab : public Testing::GameTest {
protected:
    void OpenTab() { Play("click Hangar/Menu/Ratings\nwait window Rating\nwait 1\nclick Areas/TabRating#1\nwait 1"); }
    // Looked up again at each call and dereferenced unchecked, so the rating window must be open
    // first.
    static SceneObject& Panel() {
        return *KelGUI::GetWindowController(KelWindow::Rating)->Owner().FindDescendant("PanelTournament");
    }
    static KelView& Join() { return *Panel().FindDescendant("Join")->GetComponent<KelView>(); }
};

TEST_F(ClansTab, AsksToJoinNoClanBeforeItShowsOne) {
    Play("skip to hangar");
    Testing::Overheard heard;
    KelManager::AddSubscriber(heard);
    OpenTab();
    EXPECT_FALSE(Join().IsEnabled());
    // Even a button that something else enabled asks for no clan.
    Join().Enable();
    Play("click PanelTournament/Join\nwait 1");
    // The listener is a local of this test and must be taken off before it goes out of scope, or
    // later events would reach a dead object.
    KelManager::RemoveSubscriber(heard);
    EXPECT_FALSE(heard.events.contains(KelEvent::PlayerRequest));
}

TEST_F(ClansTab, OnlyAPlayerWithoutAClanWhoMayFoundOneMayAskToJoin) {
    Play("skip to hangar");
    OpenTab();
    IProfile& profile = Get<IProfile>();
    // The profile hands out its calculator as const; the cast lets the test set the level on the
    // same object that the tab reads.
    auto& levels = const_cast<LevelCalculator&>(profile.LevelCalculator());
    // Tries experience in steps of 10 from zero until the level is reached. The level must be one
    // the calculator can give, or the search does not end.
    const auto experienceOf = [&](int level) {
        int experience = 0;
        while (levels.GetLevelFromExpa(experience) < level) experience += 10;
        return experience;
    };
    const ClanSettings& rules = *Get<ServerOptions>().clanSettings;
    // The two limits must differ, or the first case could not show that reaching the request level
    // alone is not enough.
    ASSERT_LT(rules.minLevelRequest, rules.minLevelCreator);
    // The cases step over the founding level: one below it may not ask, at it a player may, and at
    // the same level a player with a clan may not.
    const std::tuple<int, bool, bool> cases[] = {{rules.minLevelRequest, false, false},
                                                 {rules.minLevelCreator - 1, false, false},
                                                 {rules.minLevelCreator, false, true},
                                                 {rules.minLevelCreator, true, false}};
    for (const auto& [level, hasClan, mayAsk] : cases) {
        levels.SetExperience(experienceOf(level));
        // Writes through the const reference into the real profile, for the same reason as the
        // level above.
        const_cast<std::shared_ptr<Clan>&>(profile.Clan()) = hasClan ? std::make_shared<Clan>(Json::Object()) : nullptr;
        // Comes after the level and the clan are set, so that the button's state is worked out
        // from this case and not from the one before.
        Panel().GetComponent<ClansTournament>()->ShowClan(Clan(Json::Object()));
        EXPECT_EQ(Join().IsEnabled(), mayAsk) << "level " << level << (hasClan ? " in a clan" : "");
    }
}

class SmallHangarWidgets : public Testing::ScreensTest {};

TEST_F(SmallHangarWidgets, AStatisticsPanelWithoutACardOpensNothing) {
    EnterHangar();
    // The panel is built from JSON and is given no card, while its rank item can still be hit and
    // clicked.
    SceneObject& panel = Place(R"({"name": "Card", "components": {"Rect": {}, "KelView": {}, "PanelStat": {}},
        "children": [{"name": "RankItem", "components": {"Rect": {}, "Image": {"hit": true}, "KelView": {"item": "Rating"}}}]})");
    panel.Child(0).GetComponent<KelView>()->Click();
    RunSeconds(0.5f);
    EXPECT_FALSE(KelGUI::WindowExists(KelWindow::Ranks));
}

TEST_F(SmallHangarWidgets, AMoneyIconShowsTheIconItHas) {
    EnterHangar();
    // Only the silver icon is named, by a path relative to the coin's own object; there is no gold
    // icon to switch.
    SceneObject& object = Place(R"({"name": "Price", "components": {"Rect": {}, "KelView": {}},
        "children": [{"name": "Silver", "components": {"Rect": {}}},
                     {"name": "Coin", "components": {"Rect": {}, "MoneyIcon": {"goSilverIcon": "../Silver", "isGold": true}}}]})");
    auto& icon = *object.Child(1).GetComponent<MoneyIcon>();
    // Starting as gold hides the silver icon as soon as the widget is placed, before any call to
    // SetIsGold.
    EXPECT_FALSE(object.Child(0).IsActive());
    icon.SetIsGold(false);
    EXPECT_TRUE(object.Child(0).IsActive());
    EXPECT_EQ(UIUnitSlot("Slot", 3).Count(), 3);
}

}  // namespace
}  // namespace Orv
