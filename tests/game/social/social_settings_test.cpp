/*
 * Covers how start-up waits for a social provider, how the settings follow that provider in and
 * out, and how outside callbacks reach the game. A provider that the test controls stands in for a
 * real network: the test emits its signals and the settings turn them into state and bus messages.
 * The last two tests deal with the callback pool, which matches a page's answers by number, and
 * with the queue that brings work from other threads into the frame.
 */
#include "game/social/platform/social_settings.h"

#include <thread>

#include "backend/game_server.h"
#include "backend/routes/platform_sign_in.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/social/platform/callback_pool.h"
#include "game/social/platform/callback_processor.h"
#include "social_fixture.h"

namespace Orv {
namespace {

/// A provider that is ready, and signs in and out when the test says so. Once signed in, its requests carry the credential
/// that the server issued to its account.
struct Network final : SocialService {
    bool IsInitialized() const override { return true; }
    const Orv::SocialNetworkInfo* SocialNetworkInfo() const override { return &info; }
    OrderedMap<std::string, std::string> GetAuthParams() const override { return credential; }

    Orv::SocialNetworkInfo info{SocialPlatform::Facebook, "Network"};
    OrderedMap<std::string, std::string> credential;
};

using SignIn = Testing::GameTest;

TEST_F(SignIn, WithoutAProviderStartUpGoesOnAfterThreeSeconds) {
    ISocialSettings& settings = Get<ISocialSettings>();
    // The two waits lie on either side of the three seconds: 2.8 is too early, and 2.8 + 0.4 = 3.2
    // is past them.
    RunSeconds(2.8f);
    EXPECT_FALSE(settings.AfterWebPlatformDefinedSended() || IGameData::ServerDataReceived());
    RunSeconds(0.4f);
    EXPECT_TRUE(settings.AfterWebPlatformDefinedSended());
    EXPECT_TRUE(RunUntil(IGameData::ServerDataReceived));
}

TEST_F(SignIn, AProviderReleasesStartUpAndIsFollowedInAndOut) {
    auto network = std::make_shared<Network>();
    // The binding is replaced before the settings are first asked for, so that they are built over
    // this provider.
    options.rebind = [&](Container& services) { services.Bind<ISocialService>().ToInstance(network); };
    ISocialSettings& settings = Get<ISocialSettings>();
    Testing::BusRecorder sent;
    settings.AddSubscriber(sent);
    RunFrames(2);
    // This signal releases start-up at once, without the three seconds of the test above.
    network->InitializationFinished.Emit(*network, SocialInitializationState::Success);
    EXPECT_TRUE(settings.AfterWebPlatformDefinedSended());
    EXPECT_EQ(settings.GetSocialService(SocialPlatform::Apple), nullptr);

    network->LoginSucceed.Emit(*network);
    EXPECT_TRUE(settings.PlatformFacebook());
    EXPECT_EQ(settings.GetSocialService(), network.get());
    // The messages don't have to be sent inside the login signal, so the test waits for them. The
    // one before the login must precede the one after it.
    ASSERT_TRUE(RunUntil([&] { return !sent.messages.empty(); }));
    EXPECT_EQ(sent.messages, (std::vector{Message::PlatformUserPreLoginned, Message::PlatformUserLoginned}));

    // A group is joined on the network, so the server believes a join only from a player who is signed in to one.
    const Json issued = Game().EmbeddedServer()->Requests().Run(
        "", EncodeForm({{"token", Http::Manager::Instance().sessionToken}, {"account", "Network"}}),
        Backend::IssuePlatformCredential);
    // GetAuthParams hands out this map, so both fields have to be in it before the activity is
    // reported.
    network->credential.Set("appleUserId", issued["userId"].AsString());
    network->credential.Set("identityToken", issued["identityToken"].AsString());
    settings.ReportSocialActivity(SocialAction::joined);
    EXPECT_TRUE(RunUntil([&] { return settings.SocialJoined(); }));
    // The award is asked for after the join has been confirmed.
    Get<IUI>().Event(Message::Button, {ButtonKey::SocialAward});
    EXPECT_TRUE(RunUntil([&] { return settings.SocialAwarded(); }));

    network->LogoutSucceed.Emit();
    // After the logout there is still a service to ask, so the pointer can be followed, but its
    // network info is null.
    EXPECT_FALSE(settings.IsLoggedIn() || settings.GetSocialService()->SocialNetworkInfo());
    EXPECT_TRUE(settings.IsHangarReloadRequired());
}

TEST_F(SignIn, APageIsAnsweredByNumberAndOnlyAPermanentCallbackTwice) {
    Game();
    CallbackPool& pool = CallbackPool::Instance();
    pool.Initialize();
    std::vector<Json> results;
    for (const CallbackType type : {CallbackType::DISPOSABLE, CallbackType::PERMANENT}) {
        Callback& callback = pool.GetCallback(type);
        callback.action = [&](const Json& result, Callback&) { results.push_back(result); };
        pool.CallbackHandler(fmt::format(R"({{"id": {}, "object": 7}})", callback.id));
        pool.CallbackHandler(fmt::format(R"({{"id": {}}})", callback.id));
    }
    // Both callbacks are called twice, first with the object 7 and then with none. The disposable
    // one gives 7 and ignores the second call; the permanent one gives 7 and then null, which is
    // how a missing object arrives.
    EXPECT_EQ(results, (std::vector<Json>{7, 7, nullptr}));
}

TEST_F(SignIn, AnActionFromAnotherThreadRunsInTheNextFrame) {
    RunFrames(2);
    int runs = 0;
    std::thread([&] {
        // The inner action is queued while the outer one runs, and it must wait for the following
        // frame: one run after the first frame, two after the second. An action that queues itself
        // again therefore can't hold up a frame.
        CallbackProcessor::QueueCallback([&] { ++runs, CallbackProcessor::QueueCallback([&] { ++runs; }); });
    }).join();
    RunFrames(1);
    EXPECT_EQ(runs, 1);
    RunFrames(1);
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace Orv
