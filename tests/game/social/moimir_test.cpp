/*
 * Plays the part of the web page that hosts the game, so that the platform service can be tested
 * without a browser. The game's requests go out through the page double, which records them;
 * answers come back either through OnPageCall, with a method's name and a JSON text, or through
 * the callback pool, by number. Sign-in is a chain of such answers: launch parameters, then the
 * profile, then the friends. Payments and wall posts are followed the same way, with the bus
 * recorder showing when the screen is locked and released.
 */
#include "game/social/platform/moimir.h"

#include "engine/render/texture.h"
#include "game/contracts/game_data/i_localization.h"
#include "game/social/platform/callback_pool.h"
#include "game/social/platform/social_service.h"
#include "social_fixture.h"
#include "support/bus_recorder.h"

namespace Orv {
namespace {

/// A web page that records what the game asks of it and answers pooled calls as the test has scripted them.
struct PageDouble final : MMAPI {
    void MorvidHide() override { ++hidden; }
    void MorvidShow() override { ++shown; }
    void Payment(const std::string& json) override { payments.push_back(json); }
    void GetFriends(const std::string&, const std::string& method) override { asked.push_back(method); }
    void InstallEventListener(const std::string&, const std::string& method, const std::string& event) override {
        listeners.push_back(event + ">" + method);
    }
    void Log(const std::string& text) override { console.push_back(text); }
    // A scripted answer arrives inside this very call, before it returns, so the game's callback
    // must already be in the pool when the page is asked. A function without a script gets no
    // answer at all.
    void CallWithCallback(const std::string& function, const Json& parameters, std::int64_t callbackId) override {
        calls.emplace_back(function, parameters);
        if (const Json* answer = answers.Find(function))
            CallbackPool::Instance().CallbackHandler(Json::Object({{"id", Json(callbackId)}, {"object", *answer}}).Dump());
    }

    int hidden = 0;
    int shown = 0;
    std::vector<std::string> payments;
    std::vector<std::string> asked;
    std::vector<std::string> listeners;
    std::vector<std::string> console;
    std::vector<std::pair<std::string, Json>> calls;
    OrderedMap<std::string, Json> answers;
};

// The values of sig and session_key are the ones that must stay out of the log, and app_id turns
// up again in the link of a wall post.
constexpr auto kLaunch = R"({"vid": "42", "sig": "s3cr3t", "a": "1", "session_key": "k3y", "app_id": "77"})";

class MoimirTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        moimir = &Game().GetWorld().CreateObject("Moimir").AddComponent<Moimir>();
        moimir->Inject(Container::Active());
        // The page, the log and the subscribers go in before the first frame, so the doubles see
        // whatever the component does from that frame on. The development log is on to make the
        // check for secrets in the console a strict one.
        moimir->UsePage(page);
        moimir->UseDevelopmentLog(true);
        moimir->AddSubscriber(bus);
        moimir->LoginSucceed.Subscribe(*moimir, [this](ISocialService&) { ++logins; });
        RunFrames(1);
    }

    /// The lock and unlock requests, in order.
    std::vector<bool> Locks() const {
        // True asks for the lock and false releases it, so {true, false} is one complete cycle.
        std::vector<bool> locks;
        for (const Parameters& lock : bus.Of(Message::LockUI)) locks.push_back(lock.Get<bool>());
        return locks;
    }

    PageDouble page;
    Testing::BusRecorder bus;
    Moimir* moimir = nullptr;
    int logins = 0;
};

TEST_F(MoimirTest, SignsInFromThePagesAnswersAndSignsRequestsWithTheLaunchParametersKeptOutOfTheLog) {
    EXPECT_EQ(page.listeners,
              (std::vector<std::string>{"app.incomingPayment>PaymentCallback", "app.friendsInvitation>FriendInvitationCallback",
                                        "app.paymentDialogStatus>PaymentDialogStatus"}));
    moimir->OnPageCall("GetAppParametersCallback", kLaunch);
    RunFrames(2);
    // The launch parameters alone don't lead to a request for friends. It goes out once the
    // profile has come too, and the login is announced after the list of friends has arrived.
    EXPECT_TRUE(page.asked.empty());
    moimir->OnPageCall("GetProfileInfoCallback", R"({"pic_small": "https://pic.example/42.png"})");
    RunFrames(2);
    ASSERT_EQ(page.asked, (std::vector<std::string>{"GetFriendsCallback"}));
    EXPECT_EQ(logins, 0);
    moimir->OnPageCall("GetFriendsCallback", R"([{"uid": "5"}, {"uid": "9"}])");
    RunFrames(2);
    EXPECT_EQ(logins, 1);

    const auto fields = moimir->GetAuthParams();
    EXPECT_EQ(fields.ValueOr("mailru", ""), "42");
    EXPECT_EQ(fields.ValueOr("signature", ""), "s3cr3t");
    // The pairs are sorted by key and joined as key=value with nothing between them. The signature
    // itself is left out, as it travels in its own field.
    EXPECT_EQ(fields.ValueOr("params", ""), "a=1app_id=77session_key=k3yvid=42");
    EXPECT_EQ(moimir->AvatarUrl(), "https://pic.example/42.png");
    EXPECT_EQ(moimir->GetFriendsAppUsersIds(), (std::vector<std::string>{"5", "9"}));
    for (const std::string& line : page.console) {
        EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
        EXPECT_EQ(line.find("k3y"), std::string::npos) << line;
    }
}

TEST_F(MoimirTest, TheSignedParametersFollowTheInvariantOrderOfTheirKeys) {
    moimir->OnPageCall("GetAppParametersCallback",
                       R"({"vid": "5", "Zeta": "z", "sig": "s", "app1": "1", "alpha": "x", "app_id": "7"})");
    RunFrames(2);
    // Plain byte order would give Zeta first, for its capital, and app1 before app_id, because a
    // digit's code is below the underscore's. The expected order puts the underscore before the
    // digit and sorts Zeta after vid, so a change of the comparison would change the signed
    // string.
    EXPECT_EQ(moimir->GetAuthParams().ValueOr("params", ""), "alpha=xapp_id=7app1=1vid=5Zeta=z");
}

TEST_F(MoimirTest, PricesComeFromTheOptionsAndAPaymentOpensTheDialogAndSavesOnSuccess) {
    // The second entry has no price, which must read as 0 and not fail.
    IGameData::Options().socialPrices = Parsed(R"({"gold_100": {"price": 30, "id": "svc1"}, "free": {"id": "svc2"}})");
    moimir->LoadPrices();
    EXPECT_EQ(moimir->GetPriceStringById("gold_100"), "30 UI_MMCurrency");
    EXPECT_EQ(moimir->GetPriceStringById("free"), "0 UI_MMCurrency");
    EXPECT_EQ(moimir->GetPriceById("free").currency, SocialCurrency::Mailik);
    // The base service knows no prices, yet it still answers for an unknown id with a text of its
    // own.
    EXPECT_EQ(SocialService().GetPriceById("any").priceString, "UI_FBCurrency1");

    moimir->ShowPayment("gold_100");
    EXPECT_EQ(page.hidden, 1);
    ASSERT_EQ(page.payments.size(), 1u);
    const Json payment = Parsed(page.payments[0]);
    EXPECT_EQ(payment["service_id"].AsString(""), "svc1");
    EXPECT_EQ(payment["service_name"].AsString(""), Get<ILocalization>().Localize("UI_gold_100"));
    EXPECT_EQ(payment["mailiki_price"].AsDouble(), 30);

    // A failed payment leaves the lock alone. The success and the closing of the dialog together
    // send two releases, without a lock before them, and show the game again once.
    moimir->OnPageCall("PaymentCallback", R"({"status": "failed"})");
    EXPECT_TRUE(Locks().empty());
    moimir->OnPageCall("PaymentCallback", R"({"status": "success"})");
    moimir->OnPageCall("PaymentDialogStatus", R"({"status": "closed"})");
    EXPECT_EQ(Locks(), (std::vector<bool>{false, false}));
    EXPECT_EQ(page.shown, 1);
}

TEST_F(MoimirTest, AScreenshotGoesToTheServerThenTheAlbumThenTheWallAndAnyEndUnlocksTheScreen) {
    // The text on the wall ends in a link with the app_id, 77 here, so the launch parameters must
    // have come before the post.
    moimir->OnPageCall("GetAppParametersCallback", kLaunch);
    const Texture picture(Bitmap(64, 32, Color{0.8f, 0.4f, 0.1f, 1}));
    // All three answers are scripted before the post, because the double replies at once. Data
    // passes from step to step: the upload gives the pid p1, getPhotos is asked for p1 and gives
    // the src, and that src becomes the img_url of streamPost.
    page.answers.Set("uploadPhoto", Parsed(R"({"status": "uploadSuccess", "pid": "p1"})"));
    page.answers.Set("getPhotos", Parsed(R"([{"src": "https://img.example/p1.jpg"}])"));
    page.answers.Set("streamPost", Parsed(R"({"status": "opened"})"));
    moimir->Post("Got him", &picture);
    RunSeconds(1);
    ASSERT_EQ(page.calls.size(), 3u);
    EXPECT_TRUE(page.calls[0].second["url"].AsString("").starts_with("/screenshots/"));
    EXPECT_EQ(page.calls[0].second["aid"].AsString(""), "_myphoto");
    EXPECT_EQ(page.calls[1].second.Dump(), R"(["_myphoto","p1"])");
    EXPECT_EQ(page.calls[2].second.Dump(),
              R"({"title":"Brakmoor","text":"Got him https://my.example/a/77","img_url":"https://img.example/p1.jpg"})");
    EXPECT_EQ(Locks(), (std::vector<bool>{true, false}));

    // Both endings stop the chain at the upload. The screen must be released all the same, or the
    // player would be left with a locked game, and the last line of the console has to name the
    // reason.
    const std::pair<std::string, std::string> endings[] = {{R"({"status": "closed"})", "Confirmation dialog closed by user"},
                                                           {R"({"status": "uploadFailed"})", "uploadFailed"}};
    for (const auto& [answer, logged] : endings) {
        // Without this the locks of the post before would be counted again.
        bus.Clear();
        page.answers.Set("uploadPhoto", Parsed(answer));
        moimir->Post("Got him", &picture);
        RunSeconds(1);
        EXPECT_EQ(Locks(), (std::vector<bool>{true, false})) << answer;
        EXPECT_NE(page.console.back().find(logged), std::string::npos) << page.console.back();
    }
}

}  // namespace
}  // namespace Orv
