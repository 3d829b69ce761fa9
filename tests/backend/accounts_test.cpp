/*
 * Registers one player before each test and lets a second client try the same account, against a
 * server that works on a temporary folder. Confirmation codes and spare passwords are read back
 * from the letters that the server leaves in its outbox there, and time passes only when a test
 * adds to `now`.
 */
#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "support/backend_fixture.h"
#include "support/engine_temporary_folder.h"

namespace Backend {
namespace {

class Accounts : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Send(owner, "register", "Ann@b.example", "secret1"), std::nullopt); }

    static std::optional<Error> Send(TestClient& client, const std::string& action, std::string address, std::string password) {
        return client.Refusal("/account/" + action, {{"email", address}, {"password", password}});
    }

    /// What follows the last `mark` in one of the owner's letters.
    std::string FromLetter(const std::string& kind, char mark) {
        // The 1 is the owner's id. Cut at '?', the last piece of the confirmation letter is the
        // query for the confirm page; cut at a space, that of the recovery letter is the spare
        // password.
        return Trim(Split(ReadWholeFile(folder / ("outbox/1-" + kind + ".txt")).value(), mark).back());
    }

    double now = 1000;
    // Declared before the server, which is built on its path and destroyed before it.
    Testing::TemporaryFolder folder;
    Router server{{.stateFolder = folder.Path(), .clock = [this] { return now; }}};
    TestClient owner{server};
    TestClient other{server};
};

TEST_F(Accounts, RefuseBadRegistrationsAndLogins) {
    EXPECT_EQ(Send(other, "register", "ann@B.example", "secret2"), Error::EmailAlreadyExist);
    EXPECT_EQ(Send(other, "register", "bob@b.example\nBcc: x", "secret2"), Error::InvalidEmail);
    EXPECT_EQ(Send(other, "register", "bob@b.example", "short"), Error::InvalidPassword);
    EXPECT_EQ(Send(other, "login", "ann@b.example", "secret2"), Error::IsNotMatchedAccounts);
    // An unknown address gets the same answer as a wrong password, so a login does not tell who is
    // registered.
    EXPECT_EQ(Send(other, "login", "bob@b.example", "secret1"), Error::IsNotMatchedAccounts);
    EXPECT_EQ(Send(other, "register", "@b.example", "secret2"), Error::InvalidEmail);
    EXPECT_EQ(Send(other, "register", "bob@", "secret2"), Error::InvalidEmail);
    EXPECT_EQ(Send(other, "register", "a@bc", "secret2"), std::nullopt);
    EXPECT_EQ(other.Stored().id, 2);
}

TEST_F(Accounts, LetterConfirmsTheAddressAndLoginMovesTheSession) {
    EXPECT_EQ(server.Get("/account/confirm", "code=guess").status, 403);
    EXPECT_EQ(server.Get("/account/confirm", FromLetter("confirmation", '?')).status, 200);
    EXPECT_EQ(Send(other, "login", "ann@b.example", "secret1"), std::nullopt);
    EXPECT_EQ(other.Stored().id, 1);
    EXPECT_EQ(other.Stored().profile["EmailConfirmed"], true);
}

TEST_F(Accounts, SparePasswordReplacesTheOldOneOnlyWhenUsedInTime) {
    Send(other, "recover", "ann@b.example", "");
    // At 3600 seconds the spare password has already expired.
    now += 3600;
    EXPECT_EQ(Send(other, "login", "ann@b.example", FromLetter("recovery", ' ')), Error::IsNotMatchedAccounts);

    Send(other, "recover", "ann@b.example", "");
    // Asking for a spare password leaves the old one in force until the spare one is used.
    EXPECT_EQ(Send(owner, "login", "ann@b.example", "secret1"), std::nullopt);
    EXPECT_EQ(Send(other, "login", "ann@b.example", FromLetter("recovery", ' ')), std::nullopt);
    EXPECT_EQ(Send(owner, "login", "ann@b.example", "secret1"), Error::IsNotMatchedAccounts);
}

}  // namespace
}  // namespace Backend
