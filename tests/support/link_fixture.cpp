/*
 * Runs the game against a local HTTP server whose answer the test dictates, and drives requests
 * through the game's own HTTP manager and data handler. `Launch` or `Connect` comes first, then
 * `UseScriptedServer` redirects the manager to the scripted host. Helpers that return a value
 * throw `StepFailure` on a timeout, as GoogleTest's `ASSERT_` macros work only in functions
 * returning void.
 */
#include "support/link_fixture.h"

#include "engine/storage/files.h"
#include "game/foundation/events/dispatcher.h"
#include "game/server_link/http/i_data_handler.h"

namespace Testing {

using namespace Orv;

ScriptedServer::ScriptedServer(std::string signingKey)
    : m_host("127.0.0.1", 0, [this, signingKey](const HttpVisit& visit) {
          // Requests are handled apart from the test's thread, so the mutex guards both the body
          // and the recorded forms.
          const std::scoped_lock lock(m_mutex);
          m_forms.push_back(DecodeForm(visit.body));
          const std::string signature = visit.headers.Find("X-SIGNATURE").value_or("");
          // The signature covers the key, the request's own signature and the body, in that order:
          // "k", "s" and "{}" hash as "ks{}". The path plays no part, so any request gets the
          // current body.
          return HttpAnswer{.body = m_body,
                            .headers = {{"X-SIGNATURE", Http::Manager::ComputeHash(signingKey + signature + m_body)}}};
      }) {}

void ScriptedServer::Answer(std::string body) {
    const std::scoped_lock lock(m_mutex);
    m_body = std::move(body);
}

std::vector<FormFields> ScriptedServer::Forms() const {
    const std::scoped_lock lock(m_mutex);
    // Returns a copy made under the lock, which later requests do not alter.
    return m_forms;
}

void LinkTest::Launch() {
    // Options are set before `Game()` starts the game with them.
    options.firstScene.clear();
    options.overlays = {m_overlay.Path()};
    Game();
    Silence(EventId::AfterWebPlatformDefined);
}

void LinkTest::Connect() {
    Launch();
    ASSERT_TRUE(RunUntil([] { return !Http::Manager::Instance().server.empty(); }));
}

ScriptedServer& LinkTest::UseScriptedServer() {
    Http::Manager& manager = Http::Manager::Instance();
    // A second call destroys the earlier server, and with it the reference that was returned.
    manager.server = m_server.emplace(manager.SigningKey()).Url();
    return *m_server;
}

void LinkTest::Silence(EventId id) {
    Dispatcher::Subscribe(id, heard, [](const EventInfo& info) { info.CancelForNextPriority(); }, 0);
}

Http::Response LinkTest::Post(const std::string& path, int tries) {
    const auto request = Http::Manager::CreateRequest(path);
    const RoutineHandle call = Http::Manager::StartAsyncRequest(request, nullptr, nullptr, tries);
    if (!RunUntil([&] { return call.IsDone(); }, 60)) throw StepFailure("the request never ended");
    return *request->Result();
}

Parameters LinkTest::Ask(const Parameters& request) {
    // Drops older messages, so that an earlier response cannot pass for this one.
    heard.Clear();
    Get<IDataHandler>().AddSubscriber(heard);
    Get<IDataHandler>().Reaction(Message::DataRequest, request);
    EXPECT_THAT(heard.messages, testing::IsEmpty()) << "answered inside the call";
    if (!RunUntil([&] { return !heard.Of(Message::DataResponse).empty(); })) throw StepFailure("no answer came");
    return heard.Of(Message::DataResponse).front();
}

void LinkTest::Write(const std::string& dataPath, std::string_view content) {
    WriteWholeFile(m_overlay / dataPath, content);
}

}  // namespace Testing
