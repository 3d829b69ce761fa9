/*
 * Tests the services around the hangar: the daily bonus, markers, friends, clans, mail, statistics
 * and ratings. Most tests send the message that a window would send, or hand a service a server
 * answer, and then read the profile, a recorder on the service or the events that reached the
 * screens. The second player's edits and posts change the server, and the game learns of them only
 * with a later answer. Two tests use the bare game fixture instead, because they must act before
 * the player's data has arrived.
 */
#include "engine/storage/key_value_store.h"
#include "game/battle/statistics/standings_request.h"
#include "game/clans/clan_controller.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/battle/request_scores_type.h"
#include "game/contracts/battle/statistic_item.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/clan_action_message.h"
#include "game/contracts/messages/player_action_message.h"
#include "game/contracts/profile/daily_bonus.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/social/i_mail_box.h"
#include "game/contracts/social/marker_news.h"
#include "game/foundation/i_development_data.h"
#include "game/profile/personal_statistics.h"
#include "game/profile/profile.h"
#include "game/profile/profile_data_message.h"
#include "game/profile/stat_page_setup.h"
#include "game/social/mail/notification_result_message.h"
#include "game/social/mail/notification_setup.h"
#include "game/social/mail/ui_notification.h"
#include "game/social/markers/notification.h"
#include "game/social/ratings/ratings.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_layer/windows/screen_locker.h"
#include "social_fixture.h"

namespace Orv {
namespace {

using testing::HasSubstr;

TEST_F(SocialTest, TheDailyBonusPaysOnceADay) {
    // Closing the bonus window is what claims the bonus. The whole balance is copied and compared,
    // so a payment in any currency counts.
    const auto claim = [&] {
        const Currency before = Me().Balance();
        Tell(Message::WindowClosed, {KelWindow::DailyBonus});
        return Me().Balance() != before;
    };
    EXPECT_FALSE(Get<IMainData>().Rewards()->Obtained());
    EXPECT_TRUE(claim());
    EXPECT_TRUE(Get<IMainData>().Rewards()->Obtained());
    EXPECT_FALSE(claim());

    // The clock is moved while the game is down, by 86,400 seconds, which is one day. The new run
    // must find day 0 completed and day 1 current and not yet claimed.
    Quit();
    *options.virtualDate += 86'400;
    StartUp();
    const auto calendar = Get<IMainData>().Rewards();
    EXPECT_TRUE(!calendar->Obtained() && calendar->Days()[0]->Completed() && calendar->Days()[1]->Current());
    EXPECT_TRUE(claim());
}

using BeforeTheOptions = Testing::GameTest;

TEST_F(BeforeTheOptions, NewsOfUnitsAndOfTheBonusIsSkipped) {
    RunFrames(2);
    Testing::BusRecorder sent;
    INotificationDispatcher& markers = Get<INotificationDispatcher>();
    markers.AddSubscriber(sent);
    // Guards the timing: if the units had already arrived, the silence checked below would prove
    // nothing about early news.
    ASSERT_EQ(Get<IMainData>().SelectedHangarUnit(), nullptr);
    markers.Reaction(Message::ProfileUpdated, {});
    markers.Reaction(Message::Page, {BKPage::WeaponModules});
    markers.Reaction(Message::Notification,
                     Pack(MarkerNews{.type = NotificationType::Module, .state = NotificationState::Warning, .unitId = 1}));
    EXPECT_THAT(sent.messages, testing::IsEmpty());

    // A bonus that arrives before there is a calendar must be passed over without creating one.
    Get<IProfile>().Event(Message::ServerDataReceived,
                          ProfileDataMessage{.dailyBonusIndex = 2, .dailyBonusIsObtained = true}.ToParameters());
    EXPECT_EQ(Get<IMainData>().Rewards(), nullptr);
}

/// The developer key's award window holds no notice, and a request before the sign-in would be refused and quit the game.
TEST_F(BeforeTheOptions, TheAwardWindowOfTheDeveloperKeyAnswersNoNotice) {
    if (!Get<IDevelopmentData>().DebugOn()) GTEST_SKIP() << "the developer's keys answer only in a debug build";
    // Stops at the award window without waiting for the sign-in, so the request below goes out
    // with an empty notice id at the earliest moment.
    Play("wait window Loader\nkey 9\nwait window ClanAward");
    // What the window's button asks for.
    Get<IClanController>().Reaction(Message::PlayerActionRequest,
                                    Pack(PlayerActionMessage{.action = PlayerActionRequest::ClanAwardReceive, .noticeId = ""}));
    RunSeconds(1);
    EXPECT_FALSE(Game().GetWorld().WantsToQuit());
}

TEST_F(SocialTest, TenIdleMinutesRaiseNeitherAWarningNorTheLocker) {
    Testing::BusRecorder locks;
    // One recorder listens to both services, so the counts below are for the two together.
    Get<ScreenLocker>().AddSubscriber(locks);
    Get<IFriendsManager>().AddSubscriber(locks);
    // Only the growth counts, so warnings from the start of the game do not matter.
    const auto warnings = log.Warnings();
    RunSeconds(600);
    // 30 requests in 600 seconds make one every 20 seconds.
    EXPECT_EQ(locks.Of(Message::DataRequest).size(), 30u);
    EXPECT_THAT(locks.Of(Message::LockUI), testing::IsEmpty());
    EXPECT_EQ(log.Warnings(), warnings);
}

TEST_F(SocialTest, AFriendIsAddedSeenOnlineAndRemoved) {
    IFriendsManager& friends = Get<IFriendsManager>();
    // CheckOnOnline tells what the last fetched list said, so the list is asked for again and
    // given half a second to arrive.
    const auto isOnline = [&] {
        friends.GetFriendsRequest();
        RunSeconds(0.5f);
        return friends.CheckOnOnline(otherId);
    };
    Tell(Message::PlayerActionRequest, Pack(PlayerActionMessage{.action = PlayerActionRequest::AddFriend, .id = otherId}));
    EXPECT_TRUE(friends.CheckOnFriendShip(otherId));
    EXPECT_FALSE(isOnline());
    // One request from the other player is enough to make them count as online.
    other->Post("/player/news");
    EXPECT_TRUE(isOnline());

    Tell(Message::PlayerActionRequest, Pack(PlayerActionMessage{.action = PlayerActionRequest::RemoveFriend, .id = otherId}));
    // isOnline() stands first because it fetches the list again; the friendship is then checked
    // against the fresh list.
    EXPECT_FALSE(isOnline() || friends.CheckOnFriendShip(otherId));
}

TEST_F(SocialTest, AFailedRequestIsNotReportedAsDone) {
    IFriendsManager& friends = Get<IFriendsManager>();
    Testing::BusRecorder sent;
    friends.AddSubscriber(sent);
    Answer(friends, DataKey::AddFriend, false, "null");
    EXPECT_FALSE(friends.CheckOnFriendShip(77));
    // A single LockUI and nothing else: no subscriber is told of a new friend.
    EXPECT_EQ(sent.messages, std::vector{Message::LockUI});

    Answer(friends, DataKey::ChatBan, false, "null");
    Answer(Get<IClanController>(), DataKey::ClanActionAddRequest, false, "null");
    // Code 5004 adds the reason, that the clan is full, to the text. The failed request before it
    // carries no code and is recognised by its key alone.
    Answer(Get<IClanController>(), DataKey::ClanActionSendInvite, false, R"({"error": 5004})");
    Answer(Get<IClanController>(), DataKey::ClanActionSendInvite, true, "{}");
    std::vector<std::string> texts;
    // Parameter 1 of the event is the text. The four answers above give four boxes in the same
    // order, while the failed AddFriend gives none.
    for (const KelParams& box : screens.events[KelEvent::MessageBox]) texts.push_back(box.Get<std::string>(1));
    EXPECT_THAT(texts, testing::ElementsAre("Something went wrong", HasSubstr("(ClanActionAddRequest)"),
                                            HasSubstr("(ClanActionSendInvite) The clan is full."), "UI_MB_ClanEntered"));
}

TEST_F(SocialTest, ThePlayerJoinsAClanGivesToItAndLeaves) {
    // The other player gets the silver before founding the clan. It is the first clan on this
    // server, hence the id 1 in the join request below.
    other->Edit([](Backend::Player& player) { player.profile["Silver"] = 20'000; });
    Server().Post("/public/clan/found", EncodeForm({{"token", other->token}, {"name", "Owls"}}), "");
    EditMe([](Backend::Player& me) { me.profile["Experience"] = kVeteranExperience; });
    Tell(Message::PlayerActionRequest, Pack(PlayerActionMessage{.action = PlayerActionRequest::JoinClanRequest, .id = 1}));
    other->Post("/clan/accept", {{"playerId", std::to_string(Me().ID())}});
    // The acceptance happened only on the server. An edit that changes nothing still brings the
    // new state of the profile into the game.
    EditMe([](Backend::Player&) {});
    ASSERT_TRUE(Me().Clan());
    EXPECT_EQ(Me().Clan()->Name(), "Owls");
    EXPECT_EQ(Me().Clan()->GetMember(otherId)->rank, ClanRank::Commander);

    const std::vector<CurrencyValue> gift{{CurrencyType::Gold, 10}, {CurrencyType::Silver, 500}};
    Tell(Message::ClanAction, Pack(ClanActionMessage{.action = ClanAction::Contribute, .prices = gift}));
    Tell(Message::ClanAction, Pack(ClanActionMessage{.action = ClanAction::PersonalFee, .fee = 15.f}));
    // The gift is checked at both ends: the gold at the player who gave it, the silver at the clan
    // that received it. The clan's silver equals the 500 given, so the new clan had none before.
    EXPECT_EQ(Me().Balance().Gold(), 40);
    EXPECT_EQ(Me().Clan()->GetCurrency(CurrencyType::Silver), gift[1]);
    EXPECT_EQ(Me().Clan()->Me(Me().ID())->fee, 15);

    Tell(Message::ClanAction, {ClanAction::Leave});
    EXPECT_FALSE(Me().Clan());
}

TEST_F(SocialTest, ANotificationIsShownOnceAndItsButtonReported) {
    IMailBox& mail = Get<IMailBox>();
    Testing::BusRecorder sent;
    mail.AddSubscriber(sent);
    // Only changes bring notices: the whole document's are told again by the next answer.
    Json envelope;
    // The answer to a save supplies a complete profile document. Only its notifications are
    // replaced, so LoadProfile gets everything else it expects.
    Me().SaveToServer([&](const Http::Response& answer, bool) { envelope = answer.Data()["profile"]; });
    ASSERT_TRUE(RunUntil([&] { return !envelope.IsNull(); }));
    envelope["data"]["Notifications"] = Parsed(R"([{"id": 3}])");
    ASSERT_TRUE(dynamic_cast<Profile&>(Me()).LoadProfile(envelope));
    // Both rounds bring the same notices, 4 and 5, so repeats would make four requests instead of
    // two. Notice 3, which came with the whole document, is not among them.
    for (int i = 0; i < 2; ++i) {
        Me().ApplyProfileChanges(Parsed(R"({"Notifications": [{"id": 4, "buttons": [{"button": "ok"}]}, {"id": 5}]})"));
        mail.CheckNotifications();
    }
    const auto shown = sent.Of(Message::LayoutRequest);
    ASSERT_EQ(shown.size(), 2u);
    // The server's "ok" becomes the text key "UI_OK".
    EXPECT_EQ(SetupOf<NotificationSetup>(shown[0]).notification->Buttons(), std::vector<std::string>{"UI_OK"});

    // Notice 5 has no buttons, so answer 0 points at nothing in its list and is reported as
    // "None".
    Tell(Message::NotificationResult,
         Pack(NotificationResultMessage{.notification = SetupOf<NotificationSetup>(shown[1]).notification.get(), .answer = 0}));
    EXPECT_EQ(*sent.Of(Message::DataRequest).at(0).Find<TextFields>(), (TextFields{{"id", "5"}, {"button", "None"}}));
}

TEST_F(SocialTest, AFinishedUpgradeIsMarkedUntilItIsLookedAt) {
    INotificationDispatcher& markers = Get<INotificationDispatcher>();
    Testing::BusRecorder sent;
    markers.AddSubscriber(sent);
    // Returns what the store holds for that unit after the news, under a key of its own such as
    // "Notification_Module_1".
    const auto finish = [&](int unitId, bool isBoosted) {
        markers.Reaction(Message::Notification, Pack(MarkerNews{.type = NotificationType::Module,
                                                                .state = NotificationState::Warning,
                                                                .isBoosted = isBoosted,
                                                                .unitId = unitId}));
        return KeyValueStore::Current().GetInt(fmt::format("Notification_Module_{}", unitId));
    };
    ASSERT_EQ(Get<IMainData>().SelectedHangarUnit()->ID(), 1);
    // A boosted upgrade leaves no mark. Unit 2 is not the selected one, so its mark is stored but
    // nobody is told. Only unit 1, selected and not boosted, gives both a mark and an update.
    EXPECT_EQ(finish(1, true), 0);
    EXPECT_EQ(finish(2, false), 1);
    EXPECT_THAT(sent.messages, testing::IsEmpty());

    EXPECT_EQ(finish(1, false), 1);
    // Refers to the object that the service goes on changing, so the state after the page opens
    // can be read here without a second update.
    const Notification& marker = *sent.Of(Message::NotificationUpdate).at(0).Get<Notification>();
    EXPECT_EQ(marker.State(), NotificationState::Warning);
    // Opening the modules page clears the mark of the selected unit in memory and in the store, so
    // it does not come back after a restart.
    markers.Reaction(Message::Page, {BKPage::WeaponModules});
    EXPECT_EQ(marker.State(), NotificationState::Default);
    EXPECT_EQ(KeyValueStore::Current().GetInt("Notification_Module_1"), 0);
}

TEST_F(SocialTest, AnotherPlayersCardLeavesTheOwnLevelAlone) {
    other->Edit([](Backend::Player& player) {
        player.profile["OverallBattleStatistics"] = Parsed(R"({"BattlesCount": 4, "TotalGivenDamage": 1000})");
    });
    Tell(Message::DataRequest, Pack(StandingsRequest{.key = DataKey::PlayerStat, .playerId = otherId}));
    const auto card = SetupOf<WndStatSetup>(screens.events[KelEvent::LayoutRequest].at(0)).statistics;
    ASSERT_TRUE(card);
    EXPECT_EQ(card->name, "Vesna");
    EXPECT_EQ(card->rating, 10);
    EXPECT_EQ(card->units.size(), 2u);
    // Damage per battle: 1000 / 4 = 250.
    EXPECT_EQ(card->statisticItemsTop[2]->Value(), 250);
    std::vector<StatisticParameter> lines;
    for (const auto& line : card->statisticItemsLines) lines.push_back(line->Parameter());
    using enum StatisticParameter;
    EXPECT_THAT(lines, testing::ElementsAre(Damage, Accuracy, Kills, Deaths));
    EXPECT_FALSE(card->Me() || card->isOnline);
    // Read after the card was filled in: the other player's figures must not have passed through
    // the player's own calculator.
    EXPECT_EQ(Me().LevelCalculator().Level(), 1);
}

TEST_F(SocialTest, TheRatingsAreAskedForAfterABattleOnlyOnARise) {
    IStatistics& statistics = Get<IStatistics>();
    // Writes a finished battle straight into the server's table, dated now so that it falls in the
    // current week, then asks for the scores as the end of a battle does. Returns the player's
    // place in the world, or 0 without one.
    const auto placeAfter = [&](int playerId, int rating) {
        Server().Run("", "", [&](Backend::Call& call) {
            call.Db().Run("INSERT INTO battles (player, ended_at, rating) VALUES (?, ?, ?)", {playerId, call.Now(), rating});
        });
        Tell(Message::DataRequest, Pack(StandingsRequest{.key = DataKey::GetScore, .scores = RequestScoresType::EndBattle}));
        return statistics.GetRatingsPlaces()->places.ValueOr(RatingArea::World, 0);
    };
    // The friendship is made and fetched before any scores are asked for, so that the friends'
    // board read at the end has somebody besides the player.
    Tell(Message::PlayerActionRequest, Pack(PlayerActionMessage{.action = PlayerActionRequest::AddFriend, .id = otherId}));
    Get<IFriendsManager>().GetFriendsRequest();
    // Only the other player has a battle, so the player has no place yet. With 20 points against
    // 30 the player then comes second, and going from no place to second opens no window.
    EXPECT_EQ(placeAfter(otherId, 30), 0);
    EXPECT_EQ(placeAfter(Me().ID(), 20), 2);
    EXPECT_THAT(screens.events[KelEvent::LayoutRequest], testing::IsEmpty());

    // A second 20 makes 40 against 30: the place rises from 2 to 1, and only now is the window
    // asked for.
    EXPECT_EQ(placeAfter(Me().ID(), 20), 1);
    EXPECT_EQ(screens.events[KelEvent::LayoutRequest].size(), 1u);
    const Rating& mine = *statistics.GetRatings(RatingArea::World, RatingPeriod::Week)->Me();
    EXPECT_EQ(mine.score, 40);
    // The prize belongs to first place on the world's weekly board.
    EXPECT_EQ(mine.award, CurrencyValue(CurrencyType::Gold, 150));
    const Ratings& friends = *statistics.GetRatings(RatingArea::Friends, RatingPeriod::Week);
    EXPECT_EQ(friends.list.at(0)->place, 1);
    // The friends' board names itself, not after the regional board read before it, and carries no prizes.
    EXPECT_EQ(friends.name, "UI_RatingArea_Friends");
    EXPECT_FALSE(friends.list.at(0)->award.has_value());
}

}  // namespace
}  // namespace Orv
