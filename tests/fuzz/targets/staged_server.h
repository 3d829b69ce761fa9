#pragma once

#include "backend/server/router.h"
#include "support/backend_fixture.h"

namespace Fuzzing {

/// A server in memory on which most requests have something to work on: a rich player who leads a clan and is in a battle,
/// a member of that clan, and a stranger who has applied to it.
class StagedServer {
public:
    StagedServer();

    /// A line for each route: its path, a space and a form. Those of requests.txt, and for the other routes a form with the
    /// commonest fields.
    static std::vector<std::string> Requests();

    /// Sends such a line as the rich player, signed, and gives the body of the answer.
    std::string Ask(std::string_view request);

    /// What the other two own.
    Engine::Json OthersHoldings();

private:
    Backend::Router m_router;
    Backend::TestClient m_player{m_router};
    Backend::TestClient m_member{m_router};
    Backend::TestClient m_stranger{m_router};
};

}  // namespace Fuzzing
