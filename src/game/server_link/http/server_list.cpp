/*
 * Chooses the game server and then the Photon region. On the first frame the region pings and the
 * server pings start side by side; when the server pings have ended, a server is picked
 * automatically or the player is asked through a window. Both ways lead to `ServerPicked`, which
 * stores the index, announces the approved URL and waits for the next region ping. That ping runs
 * `SelectStartRegion`, which stops the pinging and hands a region to the Photon controller.
 */
#include "game/server_link/http/server_list.h"

#include "engine/assets/fields.h"
#include "engine/core/clock.h"
#include "engine/http/http_client.h"
#include "engine/inject/container.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/realtime/i_photon_controller.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/contracts/ui_layer/pick_server_setup.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/i_development_data.h"
#include "game/foundation/launch_settings.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/assets/i_asset_bundles_loader.h"
#include "game/server_link/http/credentials.h"
#include "game/server_link/http/server_choice_messages.h"
#include "game/ui_framework/core/kel_event_fields.h"
#include "game/ui_framework/core/kel_gui.h"

namespace Orv {
namespace {

constexpr auto kServerKey = "ChosenPhotonServer";
constexpr auto kRegionKey = "ChosenPhotonRegion";
constexpr int kNoServer = -1;

std::string Listed(const HttpHeaders& headers) {
    std::string text;
    for (const auto& [name, value] : headers) text += fmt::format("{}: {} ", name, value);
    return text.empty() ? "Empty headers" : text;
}

std::string Listed(const std::vector<Region>& regions) {
    std::string text;
    for (const Region& region : regions) text += region.code + " ";
    return text;
}

}  // namespace

void ServerList::Describe(Fields& fields) {
    fields.Required("servers", m_servers);
}

void ServerList::Inject(Container& services) {
    services.Fill(m_developmentData, m_photonController, m_ui);
    m_assetBundlesLoader = &services.Get<IAssetBundlesLoader>();
    m_followed = {&services.Get<IProfile>(), m_ui, &services.Get<IOptions>()};
    m_logger = &services.Get<ILogger>("realtime");
    m_prefs = &services.Get<KeyValueStore>();
    m_http = &services.Get<HttpClient>();
    // An entry without an address takes the one from the launch settings; a configured address is
    // kept.
    for (const auto& server : m_servers) {
        if (server->url.empty()) server->url = services.Get<LaunchSettings>().serverUrl;
    }
}

// Restores the last index before any ping, so the name getters can answer early. It may no longer
// fit the list, which `Chosen()` checks.
void ServerList::OnCreated() {
    m_serverId = (*m_prefs).GetInt(kServerKey, kNoServer);
}

void ServerList::OnFirstFrame() {
    AddSubscriber(*m_ui);
    AddSubscriber(*m_assetBundlesLoader);
    for (ISender* sender : m_followed) sender->AddSubscriber(*this);
    StartPingRegions();
    Start(PingServers());
}

void ServerList::Reaction(Message message, const Parameters& parameters) {
    // Forgets only the stored index; `m_serverId` keeps its value, and the next
    // `ServersPingResult` finds no earlier choice.
    if (message == Message::SettingsChanged &&
        SettingAnnouncement::FromParameters(parameters).setting == GameSettingsParameter::Server) {
        (*m_prefs).SetInt(kServerKey, kNoServer);
        (*m_prefs).Save();
    } else if (message == Message::ServerPicked) {
        ServerPicked(Unpack<ServerPickedMessage>(parameters).index);
    } else if (message == Message::PhotonServerPicked) {
        if (const auto picked = Unpack<PhotonServerPickedMessage>(parameters); picked.region)
            SetPhotonRegion(picked.region->code);
    }
}

// Starts all pings before awaiting the first, so they overlap: answers after 100, 300 and 200 ms
// take about 300 ms together, not 600. If no server qualifies, `ServersPingResult` is not called
// and nothing gets approved here.
Routine ServerList::PingServers() {
    co_await NextFrame();
    std::vector<RoutineHandle> pings;
    for (int index = 0; IsListed(index); ++index) {
        if (!m_servers[index]->Debug() || m_developmentData->DebugOn()) pings.push_back(Start(PingToServer(index)));
    }
    for (const RoutineHandle& ping : pings) co_await ping;
    if (!pings.empty()) ServersPingResult();
}

Routine ServerList::PingToServer(int index) {
    m_logger->Log("PING to {}", m_servers[index]->ShortName());
    // Unscaled time keeps a slowed game from distorting the ping. Sent at 12.0 s and seen done at
    // 12.25 s gives 250 ms.
    const float sentAt = Time::Unscaled();
    const auto exchange = m_http->Send({.url = m_servers[index]->url + "/options/photon", .body = ""});
    co_await Until([exchange] { return exchange->isDone; });
    ReadPingAnswer(index, *exchange, ToInt((Time::Unscaled() - sentAt) * 1000));
}

// Only a parsed answer with a `region` entry reaches the server's checker; any other outcome is
// logged and leaves the checker as it was.
void ServerList::ReadPingAnswer(int index, const HttpExchange& exchange, int milliseconds) {
    const std::string& address = exchange.query.url;
    if (!exchange.Succeeded()) {
        return m_logger->Warning("Request to: '{}'! Error: '{}'; Status: '{}'", address, exchange.error,
                                 Listed(exchange.headers));
    }
    const auto answer = Json::Parse(exchange.body);
    if (!answer || !answer->Contains("region")) {
        return m_logger->Error("'{}' => server answer does not contains photon settings! '{}'", address,
                               Http::MaskJson(exchange.body));
    }
    ServerChecker& server = *m_servers[index];
    server.TakeAnswer(*answer, milliseconds);
    m_logger->Log("ANSWER from {0}({2}): {1} regions", server.ShortName(), server.RegionNames().size(), index);
}

// Without debugging, the release server overrides the stored choice. With debugging, a single
// server is taken as it is, then a stored index that is still listed, and otherwise the player
// decides. `PingServers` guarantees a list that is not empty, so `pick` is valid at the end.
void ServerList::ServersPingResult() {
    int pick = (*m_prefs).GetInt(kServerKey, kNoServer);
    if (!m_developmentData->DebugOn()) {
        m_logger->Log("Release build, connecting to release server!");
        pick = ReleaseServer();
    } else if (m_servers.size() == 1) {
        m_logger->Log("Only 1 server presented in debug build, connecting to it...");
        pick = 0;
    } else if (IsListed(pick)) {
        m_logger->Log("Auto-pick previously selected server: {}", m_servers[pick]->Name());
    } else {
        m_logger->Log("More than 1 server presented in debug build, manual choice required!");
        return m_ui->Reaction(Message::LayoutRequest, LayoutOf(KelWindow::PickServer, PickServerSetup{.pickRegion = false}));
    }
    m_servers[pick]->LoadPhotonSettings();
    ServerPicked(pick);
}

// Searches from the back for the last server that is not a debug one: with release, release, debug
// it steps from 2 to 1. Index 0 is returned unchecked.
int ServerList::ReleaseServer() const {
    int index = static_cast<int>(m_servers.size()) - 1;
    while (index > 0 && m_servers[index]->Debug()) --index;
    return index;
}

void ServerList::ServerPicked(int index) {
    if (!IsListed(index)) return m_logger->Error("There is no server {} to pick", index);
    m_serverId = index;
    const std::string& url = Chosen()->url;
    m_logger->Log("ServerPicked! ID: {}; URL: {}", index, url);

    KeyValueStore& store = *m_prefs;
    store.SetInt(kServerKey, index);
    store.SetString("URL", url);
    store.Save();

    m_photonController->SetProtocol(Chosen()->protocol);
    Event(Message::ServerApproved, Pack(ServerApprovedMessage{.url = url}));
    // Rounds before the pick only refreshed `m_offeredRegions`. Once `SelectStartRegion` has
    // stopped the pinging, a later pick gets its round only after `StartPingRegions` is called
    // again.
    m_regionChoice = m_onUpdatePing.Subscribe([this] { SelectStartRegion(); });
}

void ServerList::StartPingRegions() {
    if (std::exchange(m_regionPingStarted, true)) return;
    m_regionPing += m_photonController->OnRegionListRecieved.Subscribe([this](const std::vector<Region>& regions) {
        m_logger->Log("RegionListReceived {}", Listed(regions));
        m_offeredRegions = regions;
    });
    m_regionPing += m_photonController->OnRegionsPinged.Subscribe([this](const std::vector<Region>& regions) {
        // Stored before the signal, because `SelectStartRegion` reads these pings through
        // `PhotonAvailableRegions`.
        m_offeredRegions = regions;
        m_onUpdatePing.Emit();
    });
    m_photonController->StartPingRegions();
}

// Keeps `m_offeredRegions`, which `SelectStartRegion` still reads afterwards, and resets the flag
// so that pinging can start again.
void ServerList::StopPingRegions() {
    m_regionPing.Clear();
    m_photonController->StopPingRegions();
    m_regionPingStarted = false;
}

// Keeps the offered regions that at least one listed server names, which need not be the chosen
// server.
OrderedMap<std::string, Region> ServerList::PhotonAvailableRegions() const {
    OrderedMap<std::string, Region> available;
    for (const Region& region : m_offeredRegions) {
        const auto namesIt = [&](const auto& server) { return std::ranges::count(server->RegionNames(), region.code) > 0; };
        if (std::ranges::any_of(m_servers, namesIt)) available.Set(region.code, region);
    }
    return available;
}

void ServerList::SelectStartRegion() {
    m_regionChoice.End();
    StopPingRegions();
    const auto available = PhotonAvailableRegions();
    m_logger->Log("CheckRegions {}", available.size());

    m_chosenRegion = (*m_prefs).GetString(kRegionKey);
    // A stored region wins even when another is faster; the ping decides only if the stored one is
    // not available.
    if (available.Contains(m_chosenRegion)) {
        m_logger->Log("Load CHOSEN {}", m_chosenRegion);
        return SetPhotonRegion(m_chosenRegion);
    }
    if (available.empty()) return m_logger->Error("Don't have available photon regions!");
    const Region nearest = std::ranges::min(available.Values(), {}, &Region::ping);
    m_logger->Log("Chosen region {} : ping {}", nearest.code, nearest.ping);
    SetPhotonRegion(nearest.code);
}

void ServerList::SetPhotonRegion(std::string code) {
    (*m_prefs).SetString(kRegionKey, code);
    // Moved only now, because the store above still had to read `code`.
    m_chosenRegion = std::move(code);
    m_photonController->SetRegion(m_chosenRegion);
}

std::string ServerTitle(const std::string& code) {
    return KelGUI::TryLocalize("UI_" + code).value_or(code);
}

}  // namespace Orv
