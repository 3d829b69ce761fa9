#include "engine/rooms/room_client.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/rooms/local_link.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_host.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr double kTimeSyncInterval = 1;  ///< Seconds.

DisconnectCause CauseOf(Link::Health health) {
    switch (health) {
    case Link::Health::Unreachable: return DisconnectCause::HostUnreachable;
    case Link::Health::TimedOut: return DisconnectCause::ConnectionTimeout;
    case Link::Health::HungUp: return DisconnectCause::ClosedByHost;
    default: return DisconnectCause::Exception;
    }
}

std::string_view NameOf(const std::optional<Protocol::Notice>& notice) {
    constexpr std::array<std::string_view, std::variant_size_v<Protocol::Notice>> kNames{
        "welcome", "pong", "room list", "entry", "refusal", "leave", "joiner", "leaver", "room change", "master change", "event"};
    return notice ? kNames.at(notice->index()) : "garbled packet";
}

/// An answer is in turn only while the client waits for it, and a room must have the client in it.
bool IsInTurn(const Protocol::Notice& notice, ClientState state) {
    using enum ClientState;
    const bool isEntering = state == JoiningRoom || state == CreatingRoom;
    if (const auto* entered = std::get_if<Protocol::Entered>(&notice)) {
        return isEntering && entered->actor > 0 && entered->actor < kActorLimit &&
               std::ranges::count(entered->players, entered->actor, &Protocol::PlayerCard::actor) == 1;
    }
    if (const auto* list = std::get_if<Protocol::RoomList>(&notice)) return !list->isComplete || state == JoiningLobby;
    if (std::holds_alternative<Protocol::Welcome>(notice)) return state == ReachingNameServer || state == ReachingMaster;
    if (std::holds_alternative<Protocol::Refused>(notice)) return isEntering;
    return !std::holds_alternative<Protocol::Left>(notice) || state == LeavingRoom;
}

}  // namespace

RoomClient& Rooms() {
    // The one running world's room client, for callers that no container reaches.
    return System<RoomClient>();
}

RoomClient::RoomClient(World& world)
    // On a virtual clock the service time is the frame's, so that how often anything reads the real time in a frame never
    // moves a battle's timings.
    : m_clock([&clock = world.GetClock()] { return clock.IsVirtual() ? clock.Unscaled() : clock.Real(); }),
      m_openLink(LocalLinksTo(std::make_shared<RoomHost>(m_clock))),
      m_objects(std::make_unique<NetworkObjects>(*this)) {
    world.On(Phase::Requests).Subscribe(*this, [this] { Update(); });
}

RoomClient::~RoomClient() = default;

void RoomClient::Update() {
    if (m_state == ClientState::Disconnecting) return Close(DisconnectCause::Requested);
    ReceiveAll();
    if (m_link && m_link->GetHealth() != Link::Health::Open) Close(CauseOf(m_link->GetHealth()));
    if (IsReady() && m_clock() >= m_nextTimeSync) SyncTime();
    if (InRoom()) m_objects->SendStreamsIfDue();
}

void RoomClient::ReceiveAll() {
    // What a callback asks for is answered in a later update, even by a host that answers at once.
    std::vector<Packet> packets;
    while (auto packet = m_link ? m_link->Receive() : std::nullopt) packets.push_back(std::move(*packet));

    for (const Packet& packet : packets) {
        if (!m_link) return;
        const auto notice = Protocol::DecodeNotice(packet);
        if (!notice || !IsInTurn(*notice, m_state)) {
            Log::Warning("The room host's {} does not fit the state {}: the client leaves it", NameOf(notice), m_state);
            return Close(DisconnectCause::Exception);
        }
        Guarded([&] { std::visit([this](const auto& body) { On(body); }, *notice); });
    }
}

void RoomClient::AddListener(Handle<RoomListener> listener) {
    if (std::ranges::count(m_listeners, listener) == 0) m_listeners.push_back(std::move(listener));
}

void RoomClient::RemoveListener(const RoomListener& listener) {
    std::erase_if(m_listeners, [&](const Handle<RoomListener>& each) { return each.Get() == &listener; });
}

void RoomClient::Tell(const std::function<void(RoomListener&)>& callback) {
    std::erase_if(m_listeners, [](const Handle<RoomListener>& listener) { return !listener; });
    for (const auto& listener : std::vector(m_listeners)) {
        if (listener && std::ranges::count(m_listeners, listener) > 0) Guarded([&] { callback(*listener); });
    }
}

void RoomClient::SetOfflineMode(bool isOffline) {
    if (std::exchange(m_isOffline, isOffline) != isOffline) Disconnect();
}

bool RoomClient::Connect() {
    return Open(ClientState::ReachingMaster);
}

bool RoomClient::ConnectToNameServer() {
    return Open(ClientState::ReachingNameServer);
}

bool RoomClient::Open(ClientState reaching) {
    if (!Expect(m_state == ClientState::Disconnected, "connect")) return false;
    m_link = m_isOffline ? LocalLinksTo(std::make_shared<RoomHost>(m_clock))() : m_openLink();
    m_state = reaching;
    Send(Protocol::Hello{fmt::format("{}/{}", m_settings.applicationId, m_settings.version), m_settings.region});
    return true;
}

void RoomClient::Disconnect() {
    if (!IsConnected()) return;
    m_link.reset();
    m_state = ClientState::Disconnecting;
}

void RoomClient::Close(DisconnectCause cause) {
    if (cause != DisconnectCause::Requested) Log::Warning("The link to the room host closes in the state {}: {}", m_state, cause);
    m_link.reset();
    m_isPingingRegions = false;
    m_state = ClientState::Disconnecting;
    if (m_room) ForgetRoom();
    m_state = ClientState::Disconnected;
    Tell([cause](RoomListener& listener) { listener.OnDisconnected(cause); });
}

bool RoomClient::IsConnected() const {
    return m_link != nullptr;
}

bool RoomClient::IsReady() const {
    return m_state == ClientState::OnMaster || InLobby() || InRoom();
}

bool RoomClient::Expect(bool isAllowed, std::string_view operation) const {
    if (!isAllowed) Log::Warning("The room client cannot {} in the state {}", operation, m_state);
    return isAllowed;
}

void RoomClient::Send(Protocol::Request request, Delivery delivery) {
    m_link->Send(Protocol::EncodeRequest(std::move(request)), delivery);
}

void RoomClient::On(const Protocol::Welcome& welcome) {
    const bool wantsRegions = m_state == ClientState::ReachingNameServer;
    m_state = wantsRegions ? ClientState::OnNameServer : ClientState::OnMaster;
    m_timeOffset.reset();
    TakeTimeSample(welcome.serviceTime);
    if (wantsRegions) {
        m_regions.clear();
        for (const std::string& code : welcome.regions) m_regions.push_back({code});
    }
    Tell(&RoomListener::OnConnected);
    if (m_link) Tell(wantsRegions ? &RoomListener::OnRegionsListed : &RoomListener::OnConnectedToMaster);
}

bool RoomClient::PingRegions() {
    if (!Expect(m_state == ClientState::OnNameServer, "ping the regions")) return false;
    m_isPingingRegions = true;
    SyncTime();
    return true;
}

int RoomClient::Ping() const {
    return m_link ? m_link->RoundTripMilliseconds() : 0;
}

void RoomClient::SyncTime() {
    m_nextTimeSync = m_clock() + kTimeSyncInterval;
    // Unreliable: a lost sample waits for the next, while a reliable one that is lost holds up the streams sent after it
    // until it is sent again, and on a line of long round trips the room host would take this client for gone.
    if (m_link) Send(Protocol::Ping{}, Delivery::Unreliable);
}

void RoomClient::On(const Protocol::Pong& pong) {
    TakeTimeSample(pong.serviceTime);
    if (!std::exchange(m_isPingingRegions, false)) return;
    for (Region& region : m_regions) region.ping = Ping();
}

void RoomClient::TakeTimeSample(std::int32_t serviceTime) {
    // A sample can only be late, so the one that puts the host furthest ahead is the best, and time never steps back.
    if (!m_timeOffset) m_timeOffset = static_cast<std::uint32_t>(serviceTime) - m_clock() * 1000;
    *m_timeOffset += std::max(0, MillisecondsBetween(ServiceTime(), serviceTime));
}

double RoomClient::ServiceMilliseconds() const {
    constexpr double kWrap = 4294967296.0;
    return std::fmod(m_clock() * 1000 + m_timeOffset.value_or(0), kWrap);
}

std::int32_t RoomClient::ServiceTime() const {
    return static_cast<std::int32_t>(std::llround(ServiceMilliseconds()));
}

double RoomClient::ServiceSeconds() const {
    return ServiceMilliseconds() / 1000;
}

}  // namespace Engine
