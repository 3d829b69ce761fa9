// A cheating player's claims, tried again as he made them: a receipt, a platform account and a reward that he merely names
// pay him nothing, and take nothing from anyone else.
#include "support/backend_fixture.h"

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

}  // namespace
}  // namespace Backend
