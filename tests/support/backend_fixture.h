#pragma once

#include <gtest/gtest.h>

#include "backend/server/call.h"
#include "backend/server/router.h"

namespace Backend {

/// One installation of the game as the server sees it: it signs its posts, checks the answers' signatures, and remembers
/// its device id and token.
class TestClient {
public:
    /// Comes with a new player and an open session.
    explicit TestClient(Router& router);

    Json Post(const std::string& path, FormFields fields = {});
    /// The code with which the request is refused; none when it succeeds.
    std::optional<Error> Refusal(const std::string& path, FormFields fields = {});

    /// The player as stored now.
    Player Stored();
    /// Changes the stored player behind the client's back.
    void Edit(const std::function<void(Player&)>& change);

    std::string device;
    std::string token;
    std::string address = "127.0.0.1";  ///< That its posts come from.

private:
    Router& m_router;
};

/// A server in memory on the real content, with a clock that the test moves, and one signed-in player.
class BackendTest : public testing::Test {
protected:
    double now = 1'800'000'000;
    Router server{{.clock = [this] { return now; }, .seed = 1}};
    TestClient client{server};
};

}  // namespace Backend
