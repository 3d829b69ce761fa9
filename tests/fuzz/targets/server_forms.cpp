/*
 * Sends lines of input as signed requests to one staged server, which keeps its state between
 * inputs, and checks after each input that no error was logged and the other players' holdings are
 * unchanged.
 */
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "fuzz/fuzz_target.h"
#include "fuzz/targets/staged_server.h"

namespace Fuzzing {
namespace {

using namespace Engine;

/// Requests of a player who has the signing key, as every player does; one a line.
class ServerFormsDoor final : public Door {
public:
    ServerFormsDoor() {
        Log::SetHandler([this](LogLevel level, std::string_view text) {
            if (level >= LogLevel::Error) m_failure = text;
        });
    }
    // The handler captures this door, so it must not outlive it.
    ~ServerFormsDoor() override { Log::SetHandler({}); }

    std::vector<std::string> Seeds() override { return StagedServer::Requests(); }

    void Feed(std::string_view input) override {
        for (const std::string& request : Split(input, '\n')) m_server.Ask(request);
        Insist(m_failure.empty(), "a request is served or refused: " + m_failure);
        Insist(m_server.OthersHoldings() == m_othersHoldings, "nobody acts for another player");
    }

private:
    StagedServer m_server;
    // Taken once, before any input; it needs m_server, which must therefore be declared first.
    const Json m_othersHoldings = m_server.OthersHoldings();
    std::string m_failure;
};

}  // namespace

std::unique_ptr<Door> OpenServerForms() {
    return std::make_unique<ServerFormsDoor>();
}

}  // namespace Fuzzing
