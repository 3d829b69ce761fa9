// A cheating player's claims, tried again as he made them: a receipt, a platform account and a reward that he merely names
// pay him nothing, and take nothing from anyone else.
#include <fmt/format.h>

#include "engine/rooms/protocol.h"
#include "engine/rooms/room_ticket.h"
#include "support/backend_watched_battles.h"

namespace Backend {
namespace {

TEST_F(BackendTest, AReceiptPaysOnceHoweverItIsSpaced) {
    const std::string receipt = client.Post("/bank/receipt", {{"productCode", "gold_small"}})["receipt"].AsString();
    const auto credit = [&](const std::string& text) {
        return client.Post("/bank/credit", {{"productCode", "gold_small"}, {"receipt", text}});
    };
    const std::int64_t before = client.Stored().profile["Gold"].AsInt64();
    credit(receipt);
    const std::int64_t paid = client.Stored().profile["Gold"].AsInt64();
    ASSERT_GT(paid, before);

    for (const std::string& again : {receipt, Json::Parse(receipt)->Dump(2), " " + receipt, receipt + "\n"}) {
        EXPECT_EQ(credit(again)["status"].AsInt(), 1) << "a repeat is answered as the first was: " << again;
        EXPECT_EQ(client.Stored().profile["Gold"].AsInt64(), paid) << again;
    }
}

/// `client` is the victim, whose first device signed in to the platform as "Vesna"; the thief names the same account.
class PlatformAccounts : public BackendTest {
protected:
    PlatformAccounts() {
        client.Edit([](Player& player) { player.profile["Gold"] = 400; });
        credential = client.Post("/signin/apple/login", {{"account", "Vesna"}})["identityToken"].AsString();
    }

    Json SignIn(TestClient& device, FormFields proof = {}) {
        proof.push_back({"account", "Vesna"});
        return device.Post("/signin/apple/login", std::move(proof));
    }

    std::string credential;
    TestClient thief{server};
};

TEST_F(PlatformAccounts, ANameAloneOrAForgedOrStaleCredentialJoinsNoDevice) {
    const int victim = client.Stored().id;
    std::string forged = credential;
    forged.back() = forged.back() == '0' ? '1' : '0';
    const std::string userId = credential.substr(0, credential.find('.', credential.find('.') + 1));
    const std::string cases[] = {"", forged, userId + ".1800000000", "not.a.credential"};  // none, tampered, unsigned
    for (const std::string& proof : cases) {
        const Json answer = SignIn(thief, {{"identityToken", proof}});
        EXPECT_EQ(answer["error"].AsInt(), static_cast<int>(Error::IsNotMatchedAccounts)) << proof;
        EXPECT_NE(thief.Stored().id, victim) << proof;
    }
    EXPECT_EQ(client.Stored().profile["Gold"].AsInt(), 400);

    // A credential holds for thirty days, and then it is asked for anew.
    now += 31 * 24 * 3600;
    EXPECT_EQ(SignIn(thief, {{"identityToken", credential}})["error"].AsInt(), static_cast<int>(Error::IsNotMatchedAccounts));
    EXPECT_EQ(client.Post("/signin/apple/state", {{"userId", userId}, {"identityToken", credential}})["state"].AsString(),
              "Revoked");
    EXPECT_EQ(client.Refusal("/player/log", {{"appleUserId", userId}, {"identityToken", credential}}), Error::PlayerUnknownToken);
}

TEST_F(PlatformAccounts, TheOwnersSecondDeviceJoinsWithTheCredentialAndTheFirstKeepsIt) {
    TestClient second(server);
    const Json answer = SignIn(second, {{"identityToken", credential}});
    EXPECT_EQ(answer["status"].AsInt(), 1);
    EXPECT_EQ(second.Stored().id, client.Stored().id);
    EXPECT_NE(answer["identityToken"].AsString(), "");
    EXPECT_EQ(SignIn(client)["status"].AsInt(), 1) << "the player's own device needs no proof";
}

TEST_F(BackendTest, AnOtherGamePaysForItsInstallOnlyAfterItsOfferWasClicked) {
    const auto gold = [&] { return client.Stored().profile["Gold"].AsInt(); };
    const int before = gold();
    client.Post("/tamric/offers/install/org.brakmoor.convoy");
    EXPECT_EQ(gold(), before) << "installed without a click";
    client.Edit([](Player& player) { player.profile.Erase("TamricOffers"); });

    client.Post("/tamric/offers/click/convoy");
    for (int report = 0; report < 2; ++report) client.Post("/tamric/offers/install/org.brakmoor.convoy");
    EXPECT_EQ(gold(), before + 50);
}

TEST_F(BackendTest, TheSocialRewardNeedsAJoinReportedWhileSignedInToAPlatform) {
    const auto report = [&](const std::string& action, FormFields signedIn = {}) {
        signedIn.push_back({"action", action});
        return client.Post("/player/socialActivity", std::move(signedIn));
    };
    const int before = client.Stored().profile["Gold"].AsInt();
    report("joined");
    EXPECT_EQ(report("getSocialReward")["error"].AsInt(), static_cast<int>(Error::InvalidParameters));
    EXPECT_EQ(client.Stored().profile["Gold"].AsInt(), before);

    const Json signIn = client.Post("/signin/apple/login", {{"account", "Vesna"}});
    const FormFields credential = {{"appleUserId", signIn["userId"].AsString()},
                                   {"identityToken", signIn["identityToken"].AsString()}};
    report("joined", credential);
    report("getSocialReward", credential);
    EXPECT_EQ(client.Stored().profile["Gold"].AsInt(), before + 25);
}

TEST_F(BackendTest, RefillingTheAmmunitionCostsMoreThanTheShopPaysForIt) {
    // Each round trip emptied the soldier's weapons at the shop, refilled them in the workshop and paid 100 silver.
    const auto silver = [&] { return client.Stored().profile["Silver"].AsInt(); };
    const auto sellAll = [&] {
        for (const char* weapon : {"10000", "11000"})
            client.Post("/consumables/trade", {{"unitId", weapon}, {"json", R"([{"consumableId": 1, "count": -1000}])"}});
    };
    const FormFields refill = {{"id", "1"}, {"tankId", "1"}};
    sellAll();
    const int before = silver();
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(client.Refusal("/production/start", refill), std::nullopt);
        now += 600;
        EXPECT_EQ(client.Refusal("/production/take", refill), std::nullopt);
        sellAll();
    }
    EXPECT_LT(silver(), before);
}

TEST_F(WatchedBattles, ALonePlayerGainsNothingByForgedVictories) {
    // As it was done: one player alone in a room of his own, 200 "victories" of no time at all, each with a capture, a
    // defence, 1,000 damage and kills that he says that his own room saw.
    const RoomPeer alone = Enter(client);
    std::int64_t silver = 0;
    std::int64_t experience = 0;
    int rating = 0;
    for (int battle = 0; battle < 200; ++battle) {
        const std::string id = Start(client, alone);
        for (const int victim : {alone.actor + 1, kFirstBot}) Kill(alone, victim, alone.actor);
        EndOwnBattle(alone);
        const Json result =
            End(client, id, kClaimedVictory, {kCapture, kDefence, Deed(2, 1000), kClaimedKill, kClaimedKill}, 300);
        silver += Paid(result, "Silver");
        experience += Paid(result, "Exp");
        rating += result["rating"].AsInt();
    }
    fmt::print("200 forged victories of a lone player pay {} silver and {} experience, and {} points on the board\n", silver,
               experience, rating);
    EXPECT_EQ(silver, 0) << "they paid 384,900";
    EXPECT_EQ(experience, 0) << "they paid 94,825";
    EXPECT_EQ(rating, 0) << "they made 4,000 on the board";
    const Json scores = client.Post("/statistics/scores");
    for (const Json& entry : scores["stats"]["week"]["world"]["leaderBoard"].Items())
        EXPECT_EQ(entry["score"].AsInt(), 0) << "on the weekly board";

    // Nor does a room with nobody to fight pay for its time.
    const std::string id = Start(client, alone);
    now += 300;
    EndOwnBattle(alone);
    const Json result = End(client, id, kClaimedVictory, {kClaimedHit}, 300);
    EXPECT_EQ(Paid(result, "Silver"), 0);
    EXPECT_EQ(result["rating"].AsInt(), 0);
}

TEST_F(WatchedBattles, AReportedBattlePaysNoMoreThanTheBattleThatWasSeen) {
    const auto start = [&](const std::string& name) {
        return client.Post("/battle/start", {{"json", Json::Object({{"room", Json::Object({{"name", name}})}}).Dump()}});
    };
    EXPECT_EQ(start("room-99")["error"].AsInt(), static_cast<int>(Error::BattleRoomNotFound)) << "no such room";
    TestClient other(server);
    const RoomPeer master = Enter(other);
    EXPECT_EQ(start(master.room)["error"].AsInt(), static_cast<int>(Error::BattleRoomNotFound)) << "a room without him";

    // 39,000 hits and 1,000 kills, reported a second after the start, in a room where nobody was killed: no battle makes
    // such a report. Within the bounds of one, 2,000 hits and 400 kills pay little.
    const RoomPeer me = Enter(client, master.room);
    const std::string first = Start(client, me);
    Json::ItemList events(39'000, Deed(2, 10'000));
    events.insert(events.end(), 1'000, kClaimedKill);
    now += 1;
    const Json huge = Json::Object({{"battleResult", kClaimedVictory}, {"events", Json(events)}});
    EXPECT_EQ(client.Refusal("/battle/end", {{"battleId", first}, {"timeInBattle", "1"}, {"json", huge.Dump()}}),
              Error::InvalidParameters);
    events.resize(2'000);
    events.insert(events.end(), 400, kClaimedKill);
    EXPECT_LT(Paid(End(client, first, kClaimedVictory, events, 1), "Silver"), 50'000) << "it paid 351,150,750 once";
    EXPECT_LT(client.Stored().profile["Experience"].AsInt64(), 20'000);

    // A whole battle in which the room saw two kills pays for two, however many are reported.
    const auto whole = [&](std::size_t reported) {
        const std::string id = Start(client, me);
        for (const int bot : {kFirstBot, kFirstBot + 1}) Kill(master, bot, me.actor);
        now += 300;
        EndOwnBattle(master);
        return Paid(End(client, id, kClaimedVictory, Json::ItemList(reported, kClaimedKill), 300), "Silver");
    };
    EXPECT_EQ(whole(1'000), whole(2));
}

TEST_F(WatchedBattles, ARoomKnowsAPlayerByHisTicketWhateverNicknameHeGives) {
    // He enters under another player's name with a ticket of his own: the room is his, and not the other's.
    rooms.RequireTickets("the key of the tickets");
    TestClient other(server);
    const Engine::PeerId peer = rooms.Connect([](const Engine::Packet&, Engine::Delivery) {});
    ASSERT_TRUE(rooms.Receive(peer, Engine::Protocol::EncodeRequest(Engine::Protocol::Hello{"test", ""})));
    const Engine::Protocol::CreateRoom create{
        .player = {.nickname = fmt::format("Rook#{}", other.Stored().id)},
        .ticket = Engine::IssueRoomTicket("the key of the tickets", std::to_string(client.Stored().id))};
    ASSERT_TRUE(rooms.Receive(peer, Engine::Protocol::EncodeRequest(create)));
    const Json room = Json::Object({{"room", Json::Object({{"name", "room-1"}})}});
    EXPECT_EQ(other.Post("/battle/start", {{"json", room.Dump()}})["error"].AsInt(), static_cast<int>(Error::BattleRoomNotFound));
    EXPECT_EQ(client.Post("/battle/start", {{"json", room.Dump()}})["status"].AsInt(), 1);
}

TEST_F(WatchedBattles, ALonePlayerWithBotsIsPaidAsHePlayed) {
    const RoomPeer me = Enter(client);
    SpawnBot(me);
    const std::string id = Start(client, me);
    now += 300;
    Kill(me, kFirstBot, me.actor);
    EndOwnBattle(me);
    const Json result = End(client, id, kClaimedVictory, {kClaimedHit, kClaimedKill}, 290);
    // Silver: (100 x 0.6 + 100 + 500) x 1.5; experience: (100 x 0.15 + 25 + 120) x 1.5; rating: 20 + 2.
    EXPECT_EQ(Paid(result, "Silver"), 990);
    EXPECT_EQ(Paid(result, "Exp"), 240);
    EXPECT_EQ(result["rating"].AsInt(), 22);

    // The same room's time is not the next battle's: one reported at once after it pays nothing.
    const std::string next = Start(client, me);
    EndOwnBattle(me);
    const Json again = End(client, next, kClaimedVictory, {kClaimedHit, kClaimedKill}, 290);
    EXPECT_EQ(Paid(again, "Silver"), 0);
    EXPECT_EQ(again["rating"].AsInt(), 0);
}

TEST_F(WatchedBattles, KillsCountOnlyByTheWordOfTheClientThatRanTheUnit) {
    TestClient other(server);
    const RoomPeer master = Enter(other);
    const RoomPeer me = Enter(client, master.room);
    const std::string id = Start(client, me);
    now += 300;
    Kill(me, master.actor, me.actor);  // the master's unit is the master's to declare dead
    Kill(me, kFirstBot, me.actor);     // and so are the bots
    // Its own client's hits bear out the player's kills.
    SpawnBot(master);
    SpawnBot(master);
    Hit(me, master.actor);
    Hit(me, kFirstBot + 1);
    Kill(master, master.actor, me.actor);
    Kill(master, kFirstBot + 1, me.actor);
    Kill(master, kFirstBot + 2, master.actor);  // his own kill
    Kill(master, me.actor, master.actor);       // but the player's unit is the player's
    // Nor does the master's word on the player's kill stand where the player's own client told of no hit.
    SpawnBot(master);
    Raise(master, 1, Killed(kFirstBot + 3, me.actor, 1510));
    Kill(master, kFirstBot + 3, me.actor);
    EndOwnBattle(me);
    EndOwnBattle(master);
    const Json result = End(client, id, kClaimedVictory, Json::ItemList(6, kClaimedKill), 290);
    // Silver: (2 x 100 + 500) x 1.5.
    EXPECT_EQ(Paid(result, "Silver"), 1050);
    EXPECT_EQ(result["rating"].AsInt(), 20 + 2 * 2);
}

TEST_F(WatchedBattles, ABattleIsPaidForTheTimeThatItsRoomRanAndWonOnlyWhereItEnded) {
    TestClient other(server);
    const RoomPeer master = Enter(other);
    const RoomPeer me = Enter(client, master.room);
    const std::string id = Start(client, me);
    // Half of the 262 s that a whole battle is paid for, from the start report to the room's timer.
    now += 131;
    EndOwnBattle(me);
    Leave(me);
    now += 300;
    const Json result = End(client, id, kClaimedVictory, {}, 431);
    EXPECT_EQ(Paid(result, "Silver"), 250) << "half of a battle, and no victory while the room goes on";
    EXPECT_EQ(Paid(result, "Exp"), 60);
    EXPECT_EQ(result["rating"].AsInt(), 3);
}

TEST_F(WatchedBattles, ALeftBattlePaysItsAwardForTheTimeFoughtWhoeverLeaves) {
    // Alone with bots the player is the room's master, whose leaving reads as his word that the battle is over; beside another
    // player he is not. Either way the award is the share of the 262 s of a whole battle, and the kill is paid.
    TestClient other(server);
    const RoomPeer host = Enter(other);
    const struct {
        int seconds;
        bool isMaster;
        std::int64_t silver;
        std::int64_t experience;
    } cases[] = {
        // Silver: 500 x 55 / 262 + 100 for the kill; experience: 120 x 55 / 262 + 25.
        {55, true, 205, 50},
        {55, false, 205, 50},
        // 500 x 90 / 262 = 171.8, and 120 x 90 / 262 = 41.2.
        {90, true, 272, 66},
        {90, false, 272, 66},
    };
    for (const auto& [seconds, isMaster, silver, experience] : cases) {
        const RoomPeer me = isMaster ? Enter(client) : Enter(client, host.room);
        const RoomPeer& master = isMaster ? me : host;
        SpawnBot(master);
        const std::string id = Start(client, me);
        now += seconds;
        Hit(me, kFirstBot);
        Kill(master, kFirstBot, me.actor);
        EndOwnBattle(me);
        Leave(me);
        const Json result = End(client, id, kClaimedDefeat, {kClaimedKill}, seconds);
        EXPECT_EQ(Paid(result, "Silver"), silver) << seconds << (isMaster ? " s as the master" : " s");
        EXPECT_EQ(Paid(result, "Exp"), experience) << seconds << (isMaster ? " s as the master" : " s");
    }
}

}  // namespace
}  // namespace Backend
