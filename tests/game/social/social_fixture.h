#pragma once

#include "backend/game_server.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/server_link/http/data_exchange.h"
#include "game/server_link/http/i_data_handler.h"
#include "game/server_link/http/manager.h"
#include "game/social/friends/i_friends_manager.h"
#include "game/ui_framework/core/kel_gui.h"
#include "support/backend_fixture.h"
#include "support/bus_recorder.h"
#include "support/parsed_json.h"
#include "support/screens_fixture.h"

namespace Orv {

/// The real game with the hangar's scene loaded, and a second player on its server.
class SocialTest : public Testing::GameTest {
protected:
    static constexpr int kVeteranExperience = 20'000;

    void SetUp() override {
        StartUp();
        other.emplace(Server());
        other->Edit([](Backend::Player& player) {
            player.profile["NickName"] = "Vesna";
            player.profile["Experience"] = kVeteranExperience;
        });
        otherId = other->Stored().id;
    }

    void StartUp() {
        ASSERT_TRUE(RunUntil([&] { return Get<IProfile>().Inited() && Container::Active().TryGet<IFriendsManager>(); }));
        RunSeconds(2);
        KelManager::AddSubscriber(screens);
    }

    Backend::Router& Server() { return Game().EmbeddedServer()->Requests(); }
    IProfile& Me() { return Get<IProfile>(); }

    /// Changes the local player on the server, and fetches the profile.
    void EditMe(const std::function<void(Backend::Player&)>& change) {
        Server().Run("", EncodeForm({{"token", Http::Manager::Instance().sessionToken}}),
                     [&](Backend::Call& call) { change(call.Me()); });
        Me().SaveToServer();
        RunSeconds(0.5f);
    }

    /// Sends a message as a screen would, and lets the server answer.
    void Tell(Message message, const Parameters& parameters) {
        Get<IUI>().Event(message, parameters);
        RunSeconds(0.5f);
    }

    /// Hands a service an answer that the server has not given.
    static void Answer(ISubscriber& service, DataKey key, bool success, std::string_view json) {
        service.Reaction(
            Message::DataResponse,
            Pack(DataResponseFields{.key = key, .success = success, .tree = Parsed(json), .ints = IntFields{{"playerId", 77}}}));
    }

    Testing::Overheard screens;
    std::optional<Backend::TestClient> other;
    int otherId = 0;
};

}  // namespace Orv
