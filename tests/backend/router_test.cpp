/*
 * Calls a router directly and checks its replies, and also the stored player where a right reply
 * alone would not prove the record right. Some tests give the router a route table of their own,
 * whose one handler changes the player and may then refuse; the BackendTest ones use the fixture's
 * server with the game's routes. Requests within a test build on one another: balances, deeds and
 * request numbers carry over, so their order matters.
 */
#include "backend/server/router.h"

#include <gmock/gmock.h>

#include "backend/server/form.h"
#include "engine/core/crypto.h"
#include "engine/storage/files.h"
#include "support/backend_fixture.h"
#include "support/engine_temporary_folder.h"

namespace Backend {
namespace {

// Pays 10 gold the first time a deed comes. The refusal stands last, after the changes, so that
// the router has something to undo.
void Earn(Call& call) {
    Json& gold = call.Me().profile["Gold"];
    if (call.FirstTime(call.form.Text("deed"))) gold = gold.AsInt() + 10;
    // A change outside the profile: the replies expected below must not show it.
    call.Me().ledger["secret"] = 1;
    Require(call.form.Int("fail", 0) == 0, Error::NotEnoughMoney);
}

constexpr Route kTestRoutes[] = {{"/earn", Earn}};

TEST(Router, ReportsChangesPaysADeedOnceAndUndoesARefusal) {
    Router server({}, kTestRoutes);
    TestClient client(server);
    client.Edit([](Player& player) { player.profile["Gold"] = 5; });

    // The first `fail` counts, so this refuses after gold went from 5 to 15 and the deed was
    // marked. The next request still pays up to 15, which shows that both were undone.
    EXPECT_EQ(client.Refusal("/earn", {{"deed", "a"}, {"fail", "1"}, {"fail", "0"}}), Error::NotEnoughMoney);
    EXPECT_EQ(client.Post("/earn", {{"deed", "a"}}).Dump(), R"({"profileChanges":{"Gold":15},"status":1})");
    EXPECT_EQ(client.Post("/earn", {{"deed", "a"}}).Dump(), R"({"status":1})");
    EXPECT_EQ(client.Stored().profile["Gold"], 15);
}

TEST_F(BackendTest, ARetryIsAnsweredWithThePresentBalanceAndNotCarriedOutAgain) {
    client.Edit([](Player& player) { player.profile["Gold"] = 200; });
    // Reads the balance from the reply's changes, so even a retry that buys nothing must report
    // Gold.
    const auto goldAfter = [](TestClient& buyer, FormFields numbers) {
        numbers.emplace_back("productCode", "vip_day");
        return buyer.Post("/bank/buy", std::move(numbers))["profileChanges"]["Gold"].AsInt();
    };
    EXPECT_EQ(goldAfter(client, {{"requestNum", "1"}}), 175);
    EXPECT_EQ(goldAfter(client, {{"requestNum", "2"}}), 150);
    EXPECT_EQ(goldAfter(client, {{"requestNum", "3"}, {"retryOf", "1"}}), 150);
    // Request 4 was never seen, so its retry buys: 150 - 25 = 125. From then on 4 counts as done,
    // and the late original takes nothing.
    EXPECT_EQ(goldAfter(client, {{"requestNum", "5"}, {"retryOf", "4"}}), 125) << "its first try never came";
    EXPECT_EQ(goldAfter(client, {{"requestNum", "4"}}), 125) << "or came late";

    TestClient other(server);
    // Request numbers belong to one player: the first client's request 1 does not stop this
    // purchase, which takes 25 of the 50 gold at the start.
    EXPECT_EQ(goldAfter(other, {{"requestNum", "2"}, {"retryOf", "1"}}), 25);
}

TEST(Router, RefusesWhatItCannotServe) {
    Router server({.signingKey = "key"}, kTestRoutes);
    TestClient client(server);
    EXPECT_EQ(client.Refusal("/nowhere"), Error::InvalidParameters);
    EXPECT_EQ(client.Refusal("/earn"), Error::InvalidParameters);
    EXPECT_EQ(client.Refusal("/earn", {{"deed", "a"}, {"token", ""}}), Error::PlayerUnknownToken);

    const std::string body = "deed=a&token=" + client.token;
    // A signature is the SHA-512 of the key followed by the body. The refusal of a wrong one goes
    // out unsigned.
    const Reply forged = server.Post("/earn", body, Sha512Hex("other key" + body));
    EXPECT_EQ(forged.body, R"({"status":0,"error":1000})");
    EXPECT_EQ(forged.signature, "");
}

TEST(Router, KeepsSessionsOverARestartAndStoresNoSecretInTheClear) {
    const Testing::TemporaryFolder folder;
    // An optional lets the server be destroyed and built again in the same place, where the client
    // still finds it.
    std::optional<Router> server(std::in_place, ServerSettings{.stateFolder = folder.Path()});
    TestClient client(*server);
    client.Post("/account/register", {{"email", "a@b.example"}, {"password", "hunter22"}});
    client.Post("/player/log", {{"location", "battle"}, {"action", "ConnectionFail"}});
    const std::string credential =
        client.Post("/signin/apple/login", {{"account", "Vesna"}, {"requestNum", "3"}})["identityToken"].AsString("");
    // An empty string is found in any file, so the search below would fail for the wrong reason.
    ASSERT_FALSE(credential.empty());
    server.reset();

    const std::string file = ReadWholeFile(folder / "server.db").value();
    // Shows that plain text can be found in this file, without which the searches below would
    // prove nothing.
    EXPECT_THAT(file, testing::HasSubstr("ConnectionFail"));
    for (const std::string& secret : {client.token, client.device, std::string("hunter22"), credential}) {
        EXPECT_EQ(file.find(secret), file.npos) << secret;
    }
    server.emplace(ServerSettings{.stateFolder = folder.Path()});
    EXPECT_EQ(client.Stored().profile["Email"], "a@b.example");
}

TEST_F(BackendTest, ShowsSitePagesOnlyToASessionAndEscapesNames) {
    client.Edit([](Player& player) {
        player.profile["NickName"] = "<script>";
        player.profile["OverallBattleStatistics"] = Json::Object({{"BattlesCount", 3}, {"Victories", 2}, {"TotalFrags", 7}});
    });
    const std::string card = server.Get("/public/profile/", "token=" + client.token).body;
    EXPECT_THAT(card, testing::HasSubstr("<h1>&lt;script&gt;</h1>"));
    for (const char* line : {"<p>Battles: 3</p>", "<p>Victories: 2</p>", "<p>Kills: 7</p>"})
        EXPECT_THAT(card, testing::HasSubstr(line));
    // The statistics set above have no deaths, and a missing figure gets no line.
    EXPECT_THAT(card, testing::Not(testing::HasSubstr("Deaths")));
    EXPECT_EQ(server.Get("/public/profile/", "token=").status, 403);
    EXPECT_EQ(server.Get("/account/login", "").status, 404);
}

TEST(Form, ReadsTheFirstOfAFieldThatComesTwiceAsADocumentToo) {
    // `a` starts with text that is no JSON and `b` with a list, so reading the last value instead
    // would turn both results round.
    const Form form("a=x&a=[1]&b=[1,2]&b=x&c={}");
    EXPECT_THROW(form.Document("a"), Refusal);
    EXPECT_EQ(form.Document("b").Size(), 2u);
    EXPECT_EQ(form.List("b", 2).Size(), 2u);
    EXPECT_THROW(form.List("b", 1), Refusal) << "longer than allowed";
    EXPECT_THROW(form.List("c", 5), Refusal) << "no list";
}

}  // namespace
}  // namespace Backend
