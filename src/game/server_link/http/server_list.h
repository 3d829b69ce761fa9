/*
 * Declares the server list behind `IServerList`, with the queries for other code on top and the
 * steps of the choice below. A server is known by its index in `m_servers`; the name and URL
 * getters go through `Chosen()` and fall back to a placeholder while that index is not listed.
 * Region data takes its own path, from the ping handlers into `m_offeredRegions` and on to
 * `m_chosenRegion`.
 */
#pragma once

#include "game/foundation/bus/mono_sender_base.h"
#include "game/server_link/http/server_checker.h"

namespace Engine {
struct HttpExchange;
}

namespace Engine {
class HttpClient;
class KeyValueStore;
}  // namespace Engine

namespace Orv {

class IDevelopmentData;
class ILogger;
class IPhotonController;
class IUI;

/// Pings the configured servers and approves one; the next ping of the room service's regions then chooses the region.
class ServerList final : public MonoSenderBase, public IServerList {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    Signal<>& OnUpdatePing() override { return m_onUpdatePing; }
    std::string ServerName() const override { return Chosen() ? Chosen()->Name() : "None"; }
    std::string ShortServerName() const override { return Chosen() ? Chosen()->ShortName() : std::string(kNoServerName); }
    std::string ServerURL() const override { return Chosen() ? Chosen()->url : "None"; }
    OrderedMap<std::string, Region> PhotonAvailableRegions() const override;
    std::vector<std::shared_ptr<IUIServer>> Servers() const override { return {m_servers.begin(), m_servers.end()}; }
    const std::string& ChosenRegion() const override { return m_chosenRegion; }

    void StartPingRegions() override;
    void StopPingRegions() override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    bool IsListed(int index) const { return index >= 0 && index < std::ssize(m_servers); }
    // Null for an unset or outdated index, so callers must check it before use.
    const ServerChecker* Chosen() const { return IsListed(m_serverId) ? m_servers[m_serverId].get() : nullptr; }

    Routine PingServers();
    Routine PingToServer(int index);
    void ReadPingAnswer(int index, const HttpExchange& exchange, int milliseconds);
    void ServersPingResult();
    int ReleaseServer() const;
    void ServerPicked(int index);

    void SelectStartRegion();
    void SetPhotonRegion(std::string code);

    // The order matters: the stored choice and `ServerPickedMessage` refer to servers by position,
    // and `ReleaseServer` searches from the end.
    std::vector<std::shared_ptr<ServerChecker>> m_servers;
    int m_serverId = -1;
    std::vector<Region> m_offeredRegions;  ///< All that the room service has, with their latest pings.
    std::string m_chosenRegion;
    Signal<> m_onUpdatePing;
    // The two handlers on the Photon controller, held from `StartPingRegions` to
    // `StopPingRegions`.
    Subscriptions m_regionPing;
    bool m_regionPingStarted = false;
    // Set by `ServerPicked` and ended by the first ping round after it, so one pick leads to one
    // automatic region choice.
    Subscription m_regionChoice;

    std::vector<ISender*> m_followed;
    ISubscriber* m_assetBundlesLoader = nullptr;
    IDevelopmentData* m_developmentData = nullptr;
    IPhotonController* m_photonController = nullptr;
    IUI* m_ui = nullptr;
    ILogger* m_logger = nullptr;
    Engine::KeyValueStore* m_prefs = nullptr;
    Engine::HttpClient* m_http = nullptr;  ///< Carries the pings.
};

}  // namespace Orv
