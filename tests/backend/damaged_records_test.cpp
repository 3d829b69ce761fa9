#include <atomic>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "backend/game_server.h"
#include "engine/core/log.h"
#include "support/backend_fixture.h"
#include "support/backend_speaker.h"
#include "support/engine_raw_connection.h"

namespace Backend {
namespace {

/// Statistics of battles nested `depth` deep, as the client keeps them in its profile.
std::string NestedStatistics(int depth) {
    std::string text;
    for (int level = 1; level < depth; ++level) text += R"({"BattlesCount":1,"Deeper":)";
    return text + "{}" + std::string(depth - 1, '}');
}

/// A player who has played a while, and whose stored record then loses a few bytes, as a failing disk loses them.
class DamagedRecord : public BackendTest {
protected:
    void SetUp() override {
        client.Edit([](Player& player) {
            player.profile["Silver"] = 6609;
            player.profile["Level"] = 2;
            player.profile["NickName"] = "Vesna";
            player.ledger["deviceId"] = "abc";
        });
        m_logged = Log::SetHandler([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Warning) warnings.emplace_back(text);
        });
    }
    void TearDown() override { Log::SetHandler(std::move(m_logged)); }

    /// Runs `update` on the stored player's row.
    void Damage(Sql update) {
        server.Run("", "", [&](Call& call) { call.Db().Run(update, {call.Db().FirstRow("SELECT id FROM players")->Int(0)}); });
    }
    /// Six bytes of the profile's text written over, as a failing disk or a careless hand does.
    void DamageRecord() {
        Damage("UPDATE players SET profile = substr(profile, 1, 20) || 'xx{\"]\\' || substr(profile, 27) WHERE id = ?");
    }
    void DamageCopy() { Damage("UPDATE player_copies SET ledger = '{\"deviceId' WHERE player_id = ?"); }

    std::vector<std::string> warnings;

private:
    Log::Handler m_logged;
};

TEST_F(DamagedRecord, IsKeptAsideAndThePlayerPlaysOnWithHisLastGoodCopyAndIsToldOnce) {
    DamageRecord();
    const Json options = client.Post("/options/load");
    ASSERT_EQ(options["status"], 1) << options.Dump();
    EXPECT_EQ(options["profileRecovery"], "copy");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("The record of player 1 cannot be read"));
    EXPECT_THAT(warnings[0], testing::HasSubstr("damaged_players as number 1"));

    const Json saved = client.Post("/player/save", {{"lastTimestamp", "0"}})["profile"]["data"];
    EXPECT_EQ(saved["Silver"], 6609);
    EXPECT_EQ(saved["NickName"], "Vesna");
    EXPECT_FALSE(client.Post("/options/load").Contains("profileRecovery")) << "he is told once";
    EXPECT_EQ(warnings.size(), 1u);

    server.Run("", "", [](Call& call) {
        const auto aside = call.Db().FirstRow("SELECT player_id, profile FROM damaged_players");
        ASSERT_TRUE(aside.has_value());
        EXPECT_EQ(aside->Int(0), 1);
        EXPECT_THAT(aside->Text(1), testing::HasSubstr("xx{\"]\\"));
    });
}

TEST_F(DamagedRecord, WithoutAGoodCopyGivesANewSoldierOnTheSameDeviceAndSession) {
    DamageCopy();
    DamageRecord();
    const Json options = client.Post("/options/load");
    ASSERT_EQ(options["status"], 1) << options.Dump();
    EXPECT_EQ(options["profileRecovery"], "new");
    const Json saved = client.Post("/player/save", {{"lastTimestamp", "0"}})["profile"]["data"];
    EXPECT_EQ(saved["NickName"], "Recruit1");
    EXPECT_EQ(saved["Silver"], 0) << "his account had its starting money before";
    EXPECT_EQ(saved["UnitsOrder"], Json::Array({1, 2})) << "and the soldiers that a new player starts with";
    EXPECT_EQ(client.Stored().ledger["deviceId"], Json()) << "nothing of the damaged record is read";
}

TEST_F(DamagedRecord, IsSetAsideWhenAnotherPlayerLooksAtItAndItsOwnerIsToldAtHisNextStart) {
    DamageRecord();
    TestClient other(server);
    const Json card = other.Post("/statistics/player", {{"playerId", "1"}});
    ASSERT_EQ(card["status"], 1) << card.Dump();
    EXPECT_EQ(card["player"]["nickName"], "Vesna");
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_EQ(client.Post("/options/load")["profileRecovery"], "copy");
}

TEST_F(DamagedRecord, OneNestedTooDeeplyToBeStoredAgainIsSetAsideToo) {
    // An older server stored such records; every request of their players would be refused now.
    const std::string deep = R"({"NickName":"Vesna","OverallBattleStatistics":)" + NestedStatistics(127) + "}";
    server.Run("", "", [&](Call& call) { call.Db().Run("UPDATE players SET profile = ? WHERE id = 1", {deep}); });
    EXPECT_EQ(client.Post("/options/load")["profileRecovery"], "copy");
    EXPECT_EQ(client.Refusal("/player/nickname", {{"nick", "Vesna2"}}), std::nullopt);
    EXPECT_EQ(client.Stored().profile["Silver"], 6609);
}

TEST_F(DamagedRecord, OnlyEachPlayersLatestFewAreKeptAsideAndNoneForLong) {
    for (int each = 0; each < 10; ++each) {
        DamageCopy();
        DamageRecord();
        ASSERT_EQ(client.Post("/options/load")["status"], 1);
    }
    const auto aside = [&] {
        std::int64_t count = 0;
        server.Run("", "", [&](Call& call) { count = call.Db().FirstRow("SELECT COUNT(*) FROM damaged_players")->Int(0); });
        return count;
    };
    EXPECT_EQ(aside(), 3);
    now += 31 * 86'400;
    DamageCopy();
    DamageRecord();
    client.Post("/options/load");
    EXPECT_EQ(aside(), 1) << "a month on, only the one that was found now";
}

TEST(DeepRecords, ASaveThatWouldNotReadBackIsRefusedAndChangesNothing) {
    // Statistics nested 127 deep were stored one level deeper, in a record that the server could not read back: it was set
    // aside, with its copy, and its player played on as a new soldier. 500 of them took 9.7 MB.
    GameServer server({.signingKey = "key", .seed = 1});
    Speaker player(server, "127.0.0.1");
    ASSERT_EQ(StatusOf(player.Post("/options/load")), 1);
    const Json first = player.Post("/player/save", {{"lastTimestamp", "0"}})["profile"]["data"];
    const auto save = [&](int depth) {
        const Json data = Json::Object({{"OverallBattleStatisticsJson", NestedStatistics(depth)}});
        return player.Post("/player/save",
                           {{"data", data.Dump()}, {"lastTimestamp", "1"}, {"nickName", first["NickName"].AsString()}});
    };
    const Json kept = save(8)["profile"]["data"]["OverallBattleStatistics"];
    EXPECT_EQ(kept.Depth(), 8u) << "statistics as deep as a client keeps them are kept";
    for (const int depth : {126, 127, 128}) {
        const Json refused = save(depth);
        EXPECT_EQ(StatusOf(refused), 0) << depth;
        EXPECT_EQ(refused["error"].AsInt(), static_cast<int>(Error::InvalidParameters)) << depth;
    }
    const Json options = player.Post("/options/load");
    EXPECT_FALSE(options.Contains("profileRecovery")) << options.Dump();
    EXPECT_EQ(CountStored(server, "SELECT COUNT(*) FROM damaged_players"), 0);
    const Json after = player.Post("/player/save", {{"lastTimestamp", "1"}, {"nickName", first["NickName"].AsString()}});
    EXPECT_EQ(after["profile"]["data"]["OverallBattleStatistics"], kept);
    EXPECT_EQ(after["profile"]["data"]["NickName"], first["NickName"]);
}

/// A clan over HTTP, of a commander and a member whose record can be wiped, on a clock that the test moves.
class WipedMember : public testing::Test {
protected:
    void SetUp() override {
        commander.SignUp();
        member.SignUp();
        server.Requests().Run("", EncodeForm({{"token", commander.token}}), [](Call& call) {
            call.Me().profile["Silver"] = 100'000;
            call.Me().profile["Gold"] = 1000;
        });
        Testing::RawConnection founding(PortOf(server));
        founding.Send(PostBytes("/public/clan/found", EncodeForm({{"token", commander.token}, {"name", "Owls"}})));
        founding.ReadToEnd();
        ASSERT_EQ(StatusOf(member.Post("/clan/apply", {{"clanId", "1"}})), 1);
        memberId = static_cast<int>(CountStored(server, "SELECT MAX(id) FROM players"));
        ASSERT_EQ(StatusOf(commander.Post("/clan/accept", {{"playerId", std::to_string(memberId)}})), 1);
    }

    std::int64_t Coffers(std::string_view currency) {
        return CountStored(server, currency == "Silver" ? Sql("SELECT json_extract(state, '$.coffers.Silver') FROM clans")
                                                        : Sql("SELECT json_extract(state, '$.coffers.Gold') FROM clans"));
    }
    Json Profile() { return member.Post("/player/save", {{"lastTimestamp", "0"}})["profile"]["data"]; }
    /// The member gives all that he has, and then what a new soldier starts with, as the attacker gave it.
    void GiveAll() {
        const Json profile = Profile();
        member.Post("/clan/contribute", {{"prices", fmt::format(R"([{{"currency": "Silver", "value": "{}"}}, )"
                                                                R"({{"currency": "Gold", "value": "{}"}}])",
                                                                profile["Silver"].AsInt64(), profile["Gold"].AsInt64())}});
        member.Post("/clan/contribute",
                    {{"prices", R"([{"currency": "Silver", "value": "5000"}, {"currency": "Gold", "value": "50"}])"}});
    }
    /// Both of his stored records made unreadable.
    void Wipe() {
        server.Requests().Run("", "", [&](Call& call) {
            call.Db().Run("UPDATE players SET profile = '{' WHERE id = ?", {memberId});
            call.Db().Run("UPDATE player_copies SET profile = '{' WHERE player_id = ?", {memberId});
        });
    }

    std::atomic<double> now = 1'800'000'000;
    GameServer server{{.signingKey = "key", .clock = [this] { return now.load(); }, .seed = 1}};
    Speaker commander{server, "127.0.0.1"};
    Speaker member{server, "127.0.0.2"};
    int memberId = 0;
};

TEST_F(WipedMember, FillsNoClansCoffers) {
    // A member gave all his money to his clan, had his record wiped and gave the new soldier's starting money again: 30
    // rounds gave 159,498 silver and 1,500 gold, some two billion silver an hour.
    GiveAll();
    const std::int64_t silverGiven = Coffers("Silver");
    const std::int64_t goldGiven = Coffers("Gold");
    EXPECT_EQ(silverGiven, 5000) << "all that he had";
    EXPECT_EQ(goldGiven, 50);
    for (int round = 0; round < 60; ++round, now = now + 60) {
        Wipe();
        ASSERT_EQ(member.Post("/options/load")["profileRecovery"], "new") << round;
        GiveAll();
    }
    fmt::print("an hour of wiped soldiers gave the clan {} silver and {} gold\n", Coffers("Silver"), Coffers("Gold"));
    EXPECT_EQ(Coffers("Silver"), silverGiven);
    EXPECT_EQ(Coffers("Gold"), goldGiven);
    // Nor does the day's bonus, which the account may have had, come again.
    EXPECT_EQ(StatusOf(member.Post("/player/dailyBonus")), 1);
    EXPECT_EQ(Profile()["Silver"], 0);
    EXPECT_EQ(Profile()["Gold"], 0);
}

}  // namespace
}  // namespace Backend
