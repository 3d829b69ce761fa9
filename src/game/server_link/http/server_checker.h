#pragma once

#include "game/contracts/realtime/connection_protocol.h"
#include "game/server_link/http/i_server_list.h"

namespace Engine {
class Fields;
}

namespace Orv {

/// One configured game server, and what its answer to the ping has told.
class ServerChecker final : public IUIServer {
public:
    void Describe(Fields& fields);

    const std::string& Name() const override { return m_name; }
    const std::string& ShortName() const override { return m_shortName; }
    bool Active() const override { return Ping() < kNoPing; }
    bool Debug() const override { return m_debug; }
    Engine::Color Color() const override { return m_color; }
    int Ping() const override { return m_answer ? std::min(m_ping, kNoPing) : kNoPing; }
    bool Current() const override { return false; }
    void UpdatePing() override;

    void TakeAnswer(Json answer, int milliseconds);
    /// Adopts the region and the protocol of its answer, if it has given one.
    void LoadPhotonSettings();
    /// The "additionalRegions" of its answer.
    std::vector<std::string> RegionNames() const;

    std::string url;  ///< The base address. A file that gives none means the server that the game was started with.
    std::string regionCode;
    ConnectionProtocol protocol = ConnectionProtocol::Tcp;
    std::optional<Region> region;

private:
    std::string m_name = "Debug";
    std::string m_shortName = "EU";
    bool m_debug = false;  ///< Only debug builds ping it.
    Engine::Color m_color;
    int m_ping = kNoPing;
    std::optional<Json> m_answer;
};

}  // namespace Orv
