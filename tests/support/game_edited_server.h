#pragma once

#include <algorithm>

#include "backend/game_server.h"
#include "backend/server/router.h"
#include "engine/core/crypto.h"
#include "engine/http/url.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/server_link/http/manager.h"
#include "support/game_fixture.h"

namespace Testing {

/// The real game, whose options pass through the test's hands on their way from the embedded server.
class EditedServerTest : public GameTest {
protected:
    using Edit = std::function<void(Engine::Json& answer)>;

    /// Starts the game anew. The edit runs on the relay's thread.
    void Launch(Edit edit) {
        Quit();
        m_relay.reset();
        saves = 0;
        savesWithDeviceId = 0;
        Backend::GameServer& server = *Game().EmbeddedServer();
        m_relay.emplace("127.0.0.1", 0,
                        [this, &server, edit](const Engine::HttpVisit& visit) { return Relay(server, visit, edit); });
        beforeFrame.Subscribe(Http::Manager::Instance(), [this] { Http::Manager::Instance().server = m_relay->Url(); });
    }

    /// Starts the game with edited options, and waits until the profile is in.
    void LaunchWithOptions(std::function<void(Engine::Json& options)> edit) {
        Launch([edit](Engine::Json& answer) { edit(answer["options"]); });
        ASSERT_TRUE(RunUntil([this] { return Get<Orv::IProfile>().Inited(); }));
    }

    static Engine::Json Parsed(std::string_view text) { return Engine::Json::Parse(text).value(); }

    std::atomic<int> saves = 0;
    std::atomic<int> savesWithDeviceId = 0;  ///< Saves of this launch that carried the analytics device id.

private:
    Engine::HttpAnswer Relay(Backend::GameServer& server, const Engine::HttpVisit& visit, const Edit& edit) {
        const std::string signature = visit.headers.Find(Http::Manager::kSignatureHeader).value_or("");
        Engine::Json answer = Parsed(server.Requests().Post(visit.path, visit.body, signature).body);
        if (visit.path == "/options/load") edit(answer);
        if (visit.path == "/player/save") {
            ++saves;
            const auto isDeviceId = [](const auto& field) { return field.first == "deviceId"; };
            if (std::ranges::any_of(Engine::DecodeForm(visit.body), isDeviceId)) ++savesWithDeviceId;
        }
        Engine::HttpAnswer relayed{.body = answer.Dump()};
        relayed.headers.Set(Http::Manager::kSignatureHeader, Engine::Sha512Hex(server.SigningKey() + signature + relayed.body));
        return relayed;
    }

    std::optional<Engine::HttpHost> m_relay;
};

}  // namespace Testing
