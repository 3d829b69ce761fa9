/*
 * Follows requests from the message bus or a direct Post through the HTTP layer to an answer, a
 * log line or a message box. Most tests call Connect first and then swap in a scripted server, or
 * inject faults into the HTTP client, to decide what comes back. Ask goes through the bus and
 * returns the response's parameters, while Post returns the HTTP result itself. Errors that a test
 * provokes are taken out of the log by the test that caused them.
 */
#include "engine/http/http_client.h"
#include "engine/window/window.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/hangar/type_external_platform.h"
#include "game/contracts/messages/platform_login_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/foundation/launch_settings.h"
#include "game/foundation/logging/logs_manager.h"
#include "game/server_link/http/data_transfer.h"
#include "game/server_link/http/e_mail.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/server_link/http/i_web_page_manager.h"
#include "support/engine_canned_server.h"
#include "support/engine_child_process.h"
#include "support/link_fixture.h"

namespace Orv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Key;
using testing::Not;
using testing::Pair;

// The values after the key are a field name and its text, which the embedded server's response is
// expected to carry back.
const Parameters kRecovery = {DataType::Server, DataKey::RecoverPassForEmail, "email", "ann@example.org"};

class RequestsTest : public Testing::LinkTest {
protected:
    // The first line must be there. The second is only removed if present, so its result is not
    // checked.
    void ExpectFailureLogged() {
        EXPECT_TRUE(log.TakeErrors("failed! Error: "));
        log.TakeErrors("Error on response");
    }
};

TEST_F(RequestsTest, TheEmbeddedServerAnswersOnTheBus) {
    Connect();
    const Parameters response = Ask(kRecovery);
    EXPECT_TRUE(IsServerData(response, DataKey::RecoverPassForEmail));
    EXPECT_TRUE(response.Get<bool>());
    EXPECT_EQ(AnswerOf(response).ValueInt("status"), 1);
    EXPECT_EQ(response.Find<TextFields>()->At("email"), "ann@example.org");
}

TEST_F(RequestsTest, AServerInAnotherProcessAnswersOnlyWhoHasItsKey) {
    // Set before the child process starts and before Connect, so that both sides begin with the
    // same key.
    setenv("BRAKMOOR_SIGNING_KEY", "the-right-key", 1);
    const Testing::ServerProcess server;
    options.serverUrl = server.url;
    Connect();
    EXPECT_TRUE(Ask(kRecovery).Get<bool>());

    // A new key takes a new launch of the client. The server process keeps running with the old
    // one, so the two now disagree.
    Quit();
    setenv("BRAKMOOR_SIGNING_KEY", "another-key", 1);
    Connect();
    // The environment belongs to the whole test process, so the key is removed before it can reach
    // other tests.
    unsetenv("BRAKMOOR_SIGNING_KEY");
    EXPECT_FALSE(Ask(kRecovery).Get<bool>());
    EXPECT_TRUE(log.TakeErrors("Request doesn't contain header 'X-SIGNATURE'"));
}

TEST_F(RequestsTest, AFormHoldsTextsThenObjectsThenIntegersThenTheCommonFields) {
    Connect();
    const auto& server = UseScriptedServer();
    Http::Manager::Instance().sessionToken = "t";
    const DataKey key = DataKey::RecoverPassForEmail;
    // The sets are passed as integers, objects, texts, and the form must reorder them. "device" is
    // also the name of a common field, and both entries are kept. The "&" checks that a value
    // survives form encoding.
    Ask({DataType::Server, key, Box(IntFields{{"n", 3}}), ValueMap{{"flag", true}}, Box(TextFields{{"device", "a&b"}})});
    // A field name with no value after it is sent as "0".
    Ask({DataType::Server, key, "slot"});

    EXPECT_THAT(server.Forms()[0], ElementsAre(Pair("device", "a&b"), Pair("flag", "True"), Pair("n", "3"), Key("application"),
                                               Key("version"), Key("device"), Key("nickName"), Key("platform"), Key("market"),
                                               Pair("token", "t"), Pair("requestNum", "1")));
    EXPECT_THAT(server.Forms()[1].front(), Pair("slot", "0"));
}

TEST_F(RequestsTest, OnlyATryThatGotNoAnswerIsRepeated) {
    Connect();
    auto& server = UseScriptedServer();
    // The server receives these requests and only the answers are lost. That gives three forms for
    // one Post: two lost tries and the one that succeeds, with requestNum 3 on the last.
    HttpClient::Current().AddFault({.kind = HttpFault::Kind::LoseAnswer, .count = 2});
    EXPECT_FALSE(Post("/x", 3).HaveErrors());
    ASSERT_EQ(server.Forms().size(), 3u);
    EXPECT_THAT(server.Forms()[2], Contains(Pair("requestNum", "3")));

    // Text that is not JSON is still an answer, so the three allowed tries are not used: the count
    // goes from 3 to 4, not to 6.
    server.Answer("<html>");
    EXPECT_EQ(Post("/x", 3).Error(), "JSON parse result is NULL, text: <html>");
    EXPECT_EQ(server.Forms().size(), 4u);
    ExpectFailureLogged();
}

TEST_F(RequestsTest, AServerThatIsDownStallsOrBreaksOffFailsTheRequest) {
    Connect();
    for (const auto kind : {HttpFault::Kind::Refuse, HttpFault::Kind::Stall}) {
        // Two faults for two tries, so no try is left that could succeed.
        HttpClient::Current().AddFault({.kind = kind, .urlPart = "/player/log", .count = 2});
        EXPECT_TRUE(Post("/player/log", 2).IsNetworkError());
        ExpectFailureLogged();
    }

    // The header promises 99 bytes and the body has 12, so the connection ends in the middle of
    // the answer. What did arrive must not be passed on as a tree.
    const Testing::CannedServer cutOff("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{\"status\": 1");
    Http::Manager::Instance().server = cutOff.Url();
    const Parameters response = Ask(kRecovery);
    EXPECT_FALSE(response.Get<bool>());
    EXPECT_FALSE(response.Has<JsonPrefs>());
    ExpectFailureLogged();
}

TEST_F(RequestsTest, AnUnknownTokenOrABanQuitsButMaintenanceDoesNot) {
    // The second row quits although "banned" is false, so the presence of the field counts, not
    // its value. In the third, error 1503 outweighs the ban and the game stays open.
    for (const auto& [body, quits] : {std::pair(R"({"status": 0, "error": 4001})", true),
                                      {R"({"status": 0, "banned": false})", true},
                                      {R"({"status": 0, "error": 1503, "banned": 1})", false}}) {
        // Each row gets a launch of its own, because a wish to quit from one row would spoil the
        // check in the next.
        Connect();
        UseScriptedServer().Answer(body);
        Post("/x");
        EXPECT_EQ(Game().GetWorld().WantsToQuit(), quits) << body;
        ExpectFailureLogged();
        Quit();
    }
}

TEST_F(RequestsTest, AnAnswersDeviceReplacesTheInstallationsIdAndOneThatIsNoTextClearsIt) {
    Connect();
    auto& server = UseScriptedServer();
    // The order matters: the second row has no device and expects the id that the first one left
    // behind. The number in the third is not text, so the id is cleared.
    for (const auto& [body, id] : {std::pair(R"({"status": 1, "device": "first"})", "first"),
                                   {R"({"status": 1})", "first"},
                                   {R"({"status": 1, "device": 5})", ""}}) {
        server.Answer(body);
        Post("/x");
        EXPECT_EQ(Get<IProfile>().AppGUID(), id) << body;
    }
}

TEST_F(RequestsTest, LocalRoutesSucceedAndUnknownKeysAreOnlyLogged) {
    // Written before Connect, so the local route is there when the game loads its tables. The
    // request then succeeds without a server, and the log notes it as an error line.
    Write("resources/Entities/DataTransfers/LocalTransfers/Test.json", R"({"routes": [{"dataKey": "Crew"}]})");
    Connect();
    EXPECT_TRUE(Ask({DataType::Server, DataKey::Crew}).Get<bool>());
    EXPECT_TRUE(log.TakeErrors("Local Send!"));

    heard.Clear();
    Get<IDataHandler>().AddSubscriber(heard);
    Get<IDataHandler>().Reaction(Message::DataRequest, Pack(DataRequestMessage{.key = DataKey::None}));
    // Gives a response time to arrive, so that an empty list means none was sent.
    RunSeconds(1);
    EXPECT_THAT(heard.Of(Message::DataResponse), testing::IsEmpty());
    EXPECT_TRUE(log.TakeErrors("TranfersDictionary is not contains None"));
}

TEST_F(RequestsTest, FailuresGetTheirBoxes) {
    // Both routes have the same key and differ in "critical", so the boxes below show what that
    // flag changes.
    Write("resources/Test.json",
          R"({"routes": [{"dataKey": "Crew", "path": "/a"}, {"dataKey": "Crew", "path": "/b", "critical": false}]})");
    Launch();
    const auto routes = Resources::Current().Load<RouteTable<ServerDataTransfer>>("Test")->routes;
    const auto box = [&](int route, int code) {
        // These routes are loaded directly from the table, so the test hands them their services
        // itself. If a route offers no box, empty parameters stand in for it and the result can
        // still be compared as a type.
        routes[route]->Inject(Container::Project());
        return routes[route]->FailureBox(Http::Error{code}).value_or(Parameters()).Get<MessageBoxType>();
    };
    // Error 3000 disconnects on a critical route and shows nothing on the other. Maintenance,
    // 1503, shows no box even on a critical route, while 1001 and 5003 notify the player on one
    // that is not critical.
    EXPECT_EQ(box(0, 3000), MessageBoxType::Disconnect);
    EXPECT_EQ(box(0, 1503), MessageBoxType::None);
    EXPECT_EQ(box(1, 3000), MessageBoxType::None);
    EXPECT_EQ(box(1, 1001), MessageBoxType::Notification);
    EXPECT_EQ(box(1, 5003), MessageBoxType::Notification);
}

TEST_F(RequestsTest, AnAddressRegistersOnceAndAWrongPasswordIsTold) {
    Connect();
    EMail& mail = *World::Current().FindComponent<EMail>();
    const auto outcome = [&](Message request, TypeExternalPlatform platform, const char* password) {
        // Cleared on each call, so the returned list holds only what this one request caused.
        heard.Clear();
        mail.AddSubscriber(heard);
        mail.Reaction(request,
                      Pack(PlatformLoginMessage{.platform = platform, .email = "ann@example.org", .password = password}));
        RunSeconds(0.5f);
        return heard.messages;
    };
    // The e-mail component must leave requests for other platforms alone.
    EXPECT_THAT(outcome(Message::PlatformLogin, TypeExternalPlatform::IOS, "x"), testing::IsEmpty());
    EXPECT_EQ(outcome(Message::PlatformRegister, TypeExternalPlatform::Mail, "short").back(),
              Message::RegistrationByEmailRejected);
    EXPECT_EQ(outcome(Message::PlatformRegister, TypeExternalPlatform::Mail, "long enough").back(),
              Message::SentConfirmationRequestByEmail);
    // Copied out now, because the next call to outcome clears the list it comes from.
    const Parameters sent = heard.Of(Message::MessageBox).at(0);
    outcome(Message::PlatformLogin, TypeExternalPlatform::Mail, "not that one");
    const Parameters refused = heard.Of(Message::MessageBox).at(0);
    const std::tuple<const Parameters&, const char*, const char*> boxes[] = {{sent, "", "UI_RegConfirmationSended"},
                                                                             {refused, "Warning", "Email or password incorret!"}};
    for (const auto& [box, title, text] : boxes) {
        EXPECT_EQ(box.Get<MessageBoxType>(), MessageBoxType::Notification) << text;
        EXPECT_EQ(box.Get<std::string>(0), title);
        EXPECT_EQ(box.Get<std::string>(1), text);
        EXPECT_FALSE(box.Has<std::string>(2)) << text << ": the box names no button";
    }
    ExpectFailureLogged();
}

TEST_F(RequestsTest, ASignInSavesTheProfileAndIsThenAnnounced) {
    ASSERT_TRUE(RunUntil([this] { return Get<IProfile>().Inited(); }));
    EMail& mail = *World::Current().FindComponent<EMail>();
    mail.AddSubscriber(heard);
    // The sign-in uses the address and password that the first round has just registered, so the
    // order cannot be swapped.
    for (const Message request : {Message::PlatformRegister, Message::PlatformLogin}) {
        mail.Reaction(request,
                      Pack(PlatformLoginMessage{
                          .platform = TypeExternalPlatform::Mail, .email = "ann@example.org", .password = "long enough"}));
        RunSeconds(3);
    }
    // Counted over both rounds: registering alone must not announce a sign-in. The final message
    // has to come last, once the rest of the sign-in is done.
    EXPECT_EQ(heard.Of(Message::PlatformUserPreLoginned).size(), 1u);
    EXPECT_EQ(heard.messages.back(), Message::PlatformUserLoginned);
}

TEST_F(RequestsTest, OnlyWebAddressesReachTheBrowser) {
    Connect();
    Http::Manager::Instance().sessionToken = "abc";
    const std::string search = Http::Manager::Instance().server + "/public/clan/search?token=abc";
    Get<IWebPageManager>().OpenClansWebPage();
    EXPECT_EQ(System<Window>().LastOpenedUrl(), search);
    // The address is refused before it reaches the window, so the last opened one is still the
    // search page.
    Get<IWebPageManager>().OpenURL("file:///etc/passwd");
    EXPECT_EQ(System<Window>().LastOpenedUrl(), search);
    EXPECT_THAT(log.Warnings(), testing::Contains(testing::HasSubstr("Cannot open 'file:///etc/passwd'")));

    // The desktop's opener can fail once it has started: the player is told then too, the token stays off the screen and
    // the address that works is on the clipboard.
    System<Window>().urlNotOpened.Emit(search);
    // A desktop without a browser meets this every time, and the game handles it: a warning, not an error.
    EXPECT_THAT(log.Warnings(), testing::Contains("Cannot open '" + Http::Manager::Instance().server +
                                                  "/public/clan/search?token=***' in the browser"));
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    EXPECT_EQ(System<Window>().Clipboard(), search);
}

TEST_F(RequestsTest, AWholeStartUpLogsNoSecret) {
    // Raised before the start-up runs, so that even the most detailed lines are among those
    // searched.
    for (ChannelOptions& channel : Get<LogsManager>().Channels()) channel.level.Set(Logger::LogLevel::Verbose);
    ASSERT_TRUE(RunUntil([this] { return Get<IProfile>().Inited(); }));
    const std::string everything = Join(log.Lines(), "\n");
    for (const auto& secret :
         {Http::Manager::Instance().sessionToken, Get<IProfile>().AppGUID(), Get<LaunchSettings>().signingKey}) {
        // Qualified because testing::Contains is also in scope here.
        EXPECT_FALSE(Engine::Contains(everything, secret));
    }
}

TEST_F(RequestsTest, NoSecretReachesTheLogAtAnyLevel) {
    Connect();
    for (ChannelOptions& channel : Get<LogsManager>().Channels()) channel.level.Set(Logger::LogLevel::Verbose);
    auto& server = UseScriptedServer();
    Http::Manager::Instance().sessionToken = "hush-session";
    // The second body is cut off inside the token, so it cannot be parsed. Masking must work on
    // the raw text too, not just on a finished tree.
    for (const char* body :
         {R"({"status": 1, "token": "hush-new", "device": "hush-device"})", R"({"status": 1, "token": "hush-cut)"}) {
        server.Answer(body);
        // The password goes in once as a boxed set of fields and once as a loose name and value,
        // since both forms must be masked.
        Ask({DataType::Server, DataKey::RecoverPassForEmail, Box(TextFields{{"password", "hush-password"}})});
        Ask({DataType::Server, DataKey::RecoverPassForEmail, "password", "hush-password"});
    }
    Get<IWebPageManager>().OpenPage(Page::Shop);

    const std::string everything = Join(log.Lines(), "\n");
    // Proves that the field was logged at all. Without it, the checks below would also pass on a
    // log that had recorded nothing.
    EXPECT_THAT(everything, HasSubstr("password=***"));
    // Every secret planted above starts with "hush", so one search covers the tokens, the device
    // and the password.
    EXPECT_THAT(everything, Not(HasSubstr("hush")));
    EXPECT_THAT(everything, Not(HasSubstr(Get<LaunchSettings>().signingKey)));
    ExpectFailureLogged();
}

}  // namespace
}  // namespace Orv
