/*
 * Posts requests from one player that name another, and checks that the other's stored profile and
 * ledger, or his clan's membership, stay as they were. The fixture opens a battle for the victim,
 * so that the shared form can name a real one. One test sends that form along the route table, the
 * other tries each side of joining a clan alone.
 */
#include "support/backend_fixture.h"

namespace Backend {
namespace {

/// `client` is the cheat.
class Impersonation : public BackendTest {
protected:
    Impersonation() {
        for (TestClient* each : {&client, &victim}) {
            each->Edit([](Player& player) {
                for (const char* key : {"Experience", "ExperiencePoints", "Silver", "Gold"}) player.profile[key] = 200'000;
            });
        }
        victim.Post("/battle/start", {{"json", R"({"room": {"name": "room-1"}})"}});
    }

    /// Names the victim wherever a form can, and its battle, a soldier and a weapon that both players own.
    FormFields NamingTheVictim() {
        const std::string id = std::to_string(victim.Stored().id);
        return {{"playerId", id},  {"id", id},
                {"innerId", id},   {"device", victim.device},
                {"battleId", "1"}, {"unitId", "2"},
                {"nick", "Dupe"},  {"coUnitId", "10301"},
                {"json", "{}"},    {"data", R"({"playerId": 2})"}};
    }

    TestClient victim{server};
};

TEST_F(Impersonation, NoRouteActsForAPlayerThatTheFormNames) {
    const FormFields form = NamingTheVictim();
    const Player before = victim.Stored();
    for (const Route& route : Routes()) {
        if (route.access != Access::Player && route.access != Access::Poll) continue;
        const std::string path(route.path);
        client.Post(path, form);

        // The copy differs from the cheat only in its token, the victim's id in digits: knowing an
        // id is not enough to act as its player.
        TestClient guesser = client;
        guesser.token = std::to_string(before.id);
        EXPECT_EQ(guesser.Refusal(path, form), Error::PlayerUnknownToken) << path;

        Player after = victim.Stored();
        // Others may leave it a notice.
        after.profile["Notifications"] = before.profile["Notifications"];
        // Where the victim had no such key, the assignment above has just added one, and the dumps
        // would differ by it.
        if (!before.profile.Contains("Notifications")) after.profile.Erase("Notifications");
        ASSERT_EQ(after.profile.Dump(), before.profile.Dump()) << path;
        ASSERT_EQ(after.ledger.Dump(), before.ledger.Dump()) << path;
    }
    // Battle 1 still takes its owner's end, so no request in the loop closed it.
    EXPECT_EQ(victim.Refusal("/battle/end", {{"battleId", "1"}, {"json", "{}"}}), std::nullopt);
}

TEST_F(Impersonation, NobodyGivesTheOtherSidesConsentToJoiningAClan) {
    const auto members = [&] { return victim.Post("/clan/info", {{"clanId", "1"}})["clanInfo"]["members"].Size(); };
    server.Post("/public/clan/found", EncodeForm({{"token", victim.token}, {"name", "Owls"}}), "");
    ASSERT_EQ(members(), 1);

    client.Post("/clan/apply", {{"clanId", "1"}});
    // The applicant accepts himself, under his own id.
    client.Post("/clan/accept", {{"playerId", std::to_string(client.Stored().id)}});
    // He writes an invitation into his own save, then answers it.
    client.Post("/player/save", {{"data", R"({"ClanNotification": [{"id": "1", "Event": "invite"}]})"}, {"lastTimestamp", "0"}});
    client.Post("/clan/answerNotice", {{"id", "1"}, {"action", "AcceptClan"}});
    // The other way round, the founder accepts a new player who never applied.
    victim.Post("/clan/accept", {{"playerId", std::to_string(TestClient(server).Stored().id)}});
    EXPECT_EQ(members(), 1);
}

}  // namespace
}  // namespace Backend
