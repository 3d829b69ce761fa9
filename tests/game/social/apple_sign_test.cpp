/*
 * Tests the sign-in service in two settings: inside a running game with its server, and as a
 * separate component whose platform answers are scripted. The first two tests send a login through
 * the UI, then look at the stored credentials, the current social service and the server's verdict
 * on requests or on a restart. The last test calls OnLogin and Reaction directly and reads the
 * fixture's counters. Those counters move only through the subscriptions made in Scripted, so they
 * say nothing about the game's own service.
 */
#include "game/social/platform/apple_sign.h"

#include <sys/stat.h>

#include "backend/game_server.h"
#include "backend/server/server_settings.h"
#include "engine/storage/files.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/hangar/type_external_platform.h"
#include "game/contracts/messages/social_button_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/social/i_social_settings.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

/// A platform that answers as the test says.
struct ScriptedPlatform final : IAppleSignInPlatform {
    bool IsSupported() const override { return true; }
    // The completion runs before Login returns, so a test can check the outcome of a sign-in on
    // its next line without running frames.
    void Login(Completion completion) override { completion(loginAnswer); }
    void GetCredentialState(const std::string& userId, Completion completion) override {
        completion({.state = state, .userId = userId});
    }

    AppleSignInResult loginAnswer;
    AppleCredentialState state = AppleCredentialState::Authorized;
};

/// The game with the platform's sign-in offered as the account "Vesna".
class AppleSignTest : public Testing::GameTest {
protected:
    // The account is set before any frames run. The extra second after the profile is ready leaves
    // time for answers still on their way.
    void SetUp() override {
        options.platformAccount = "Vesna";
        ASSERT_TRUE(RunUntil([&] { return Get<IProfile>().Inited(); }));
        RunSeconds(1);
    }

    // Gives null both when there is no service and when it is of another type. It looks the
    // service up on each call, so the restart test needs no pointer kept from an earlier run.
    AppleSign* Apple() { return dynamic_cast<AppleSign*>(Get<ISocialSettings>().GetSocialService(SocialPlatform::Apple)); }
    void SignIn() {
        Get<IUI>().Event(Message::PlatformLogin, {TypeExternalPlatform::IOS});
        RunSeconds(1);
    }
    std::filesystem::path TokenFile() const { return options.dataFolder / "credentials" / AppleSign::kTokenKey; }

    /// A service of the test's own over a scripted platform, with counts of what it raised.
    AppleSign& Scripted(ScriptedPlatform& platform) {
        // The platform and the subscriptions are in place before the first frame, so whatever the
        // component does at its start meets the script and is counted. The service keeps using the
        // caller's object: a loginAnswer changed later is what the next Login gives.
        auto& made = Game().GetWorld().CreateObject("Scripted").AddComponent<AppleSign>();
        made.UsePlatform(platform);
        made.Inject(Container::Active());
        made.LoginSucceed.Subscribe(made, [this](ISocialService&) { ++logins; });
        made.LoginFail.Subscribe(made, [this] { ++failures; });
        made.LogoutSucceed.Subscribe(made, [this] { ++logouts; });
        RunFrames(1);
        return made;
    }

    int logins = 0;
    int failures = 0;
    int logouts = 0;
};

TEST_F(AppleSignTest, SigningInMakesItTheCurrentServiceWhoseCredentialsEveryRequestCarriesAndNoLogShows) {
    ASSERT_NE(Apple(), nullptr);
    EXPECT_TRUE(Apple()->IsInitialized());
    EXPECT_FALSE(Apple()->IsLoggedIn());
    SignIn();

    ASSERT_TRUE(Apple()->IsLoggedIn());
    EXPECT_EQ(Get<ISocialSettings>().GetSocialService(), Apple());
    const auto fields = Get<ISocialSettings>().GetSocialService()->GetAuthParams();
    const std::string token = fields.ValueOr("identityToken", "");
    EXPECT_FALSE(fields.ValueOr("appleUserId", "").empty());
    // Must hold before the checks below: an empty token would be found in every log line, and
    // forged.back() needs at least one character.
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(KeyValueStore::Current().GetString(AppleSign::kUserIdKey, ""), fields.ValueOr("appleUserId", ""));

    struct stat status{};
    ASSERT_EQ(stat(TokenFile().c_str(), &status), 0);
    // The mask leaves the permission bits, and 0600 lets the owner alone read and write the token.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(token), std::string::npos) << line;

    // The server checks what the requests carry: the profile is saved with them, and refused with a forged token.
    bool saved = false;
    Get<IProfile>().SaveToServer([&](const Http::Response&, bool success) { saved = success; });
    RunSeconds(1);
    EXPECT_TRUE(saved);
    std::string forged = token;
    // A final '0' becomes '1' and any other character becomes '0', so the result differs from the
    // real token but keeps its length.
    forged.back() = forged.back() == '0' ? '1' : '0';
    ProtectedStore::Write(Get<KeyValueStore>(), AppleSign::kTokenKey, forged);
    log.Tolerate("failed");
    // Starts as true so that the check below passes only if the callback really ran and reported a
    // refusal.
    saved = true;
    Get<IProfile>().SaveToServer([&](const Http::Response&, bool success) { saved = success; });
    RunSeconds(1);
    EXPECT_FALSE(saved);
    ProtectedStore::Write(Get<KeyValueStore>(), AppleSign::kTokenKey, token);
}

TEST_F(AppleSignTest, ARestartKeepsTheSignInAndACredentialThatNoLongerHoldsSignsOutSilently) {
    SignIn();
    Quit();
    // No login is sent in this run, so the sign-in can come only from what the first run stored.
    ASSERT_TRUE(RunUntil([&] { return Apple() && Apple()->IsLoggedIn(); }));
    EXPECT_EQ(Get<ISocialSettings>().GetSocialService(), Apple());

    // A new secret on the server bears out none of the tokens that it issued before.
    Quit();
    WriteWholeFile(options.dataFolder / "server" / Backend::kSignInSecretFile, "another secret\n");
    ASSERT_TRUE(RunUntil([&] { return Get<IProfile>().Inited(); }));
    RunSeconds(2);
    ASSERT_NE(Apple(), nullptr);
    EXPECT_FALSE(Apple()->IsLoggedIn());
    EXPECT_EQ(Apple()->Uid(), "");
    EXPECT_FALSE(std::filesystem::exists(TokenFile()));
    EXPECT_NE(Get<ISocialSettings>().GetSocialService(), Apple());
}

TEST_F(AppleSignTest, AnswersOfThePlatformChangeTheSignInAsTheySay) {
    ScriptedPlatform platform;
    AppleSign& sign = Scripted(platform);

    // An empty result carries neither an error nor credentials, and raises neither event.
    sign.OnLogin({});
    EXPECT_FALSE(sign.IsLoggedIn());
    EXPECT_EQ(logins + failures, 0);

    // Switching the button off raises the logout event even though nobody is signed in.
    sign.Reaction(Message::Button,
                  Pack(SocialButtonMessage{.key = ButtonKey::SocialLogin, .platform = SocialPlatform::Apple, .isOn = false}));
    EXPECT_EQ(logouts, 1);

    platform.loginAnswer = {.userId = "001.abc", .identityToken = "t0ken"};
    sign.Reaction(Message::Button,
                  Pack(SocialButtonMessage{.key = ButtonKey::SocialLogin, .platform = SocialPlatform::Apple, .isOn = true}));
    EXPECT_TRUE(sign.IsLoggedIn());
    EXPECT_EQ(logins, 1);

    log.Tolerate("AppleSign.OnLogin: Error");
    // An error ends the sign-in that the button has just made: the id and the stored token go too,
    // not just the logged-in state.
    sign.OnLogin({.error = "the user cancelled"});
    EXPECT_FALSE(sign.IsLoggedIn());
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(sign.Uid(), "");
    EXPECT_EQ(ProtectedStore::Read(Get<KeyValueStore>(), AppleSign::kTokenKey), "");
}

}  // namespace
}  // namespace Orv
