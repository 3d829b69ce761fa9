#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "support/backend_fixture.h"

namespace Backend {
namespace {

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
    EXPECT_EQ(saved["Silver"], 5000);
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

}  // namespace
}  // namespace Backend
