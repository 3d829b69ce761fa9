#include "runner/errand_steps.h"

#include <chrono>
#include <thread>

#include "app/app.h"
#include "engine/http/url.h"
#include "engine/rooms/local_link.h"
#include "engine/rooms/protocol.h"
#include "engine/rooms/udp_link.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/profile/i_profile.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/events/room_event_transport.h"
#include "game/server_link/http/manager.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Orv;

constexpr int kTries = 2;
constexpr std::uint8_t kCustomValue = 255;
/// Seconds of the game's time, at least a few of the network's.
constexpr float kRoomPatience = 60;
constexpr std::chrono::seconds kRoomAnswerTime(1);
/// On loopback an event comes back at once; a service that is alive echoes it well within this even on a busy machine.
constexpr std::chrono::seconds kEchoPatience(2);

Http::Response Post(Playthrough& play, std::string_view path, const TextFields& fields) {
    const auto request = Http::Manager::CreateRequest(path);
    for (const auto& [name, value] : fields) request->AddField(name, value);
    const RoutineHandle call = Http::Manager::StartAsyncRequest(request, nullptr, nullptr, kTries);
    Require(play.RunUntil([&] { return call.IsDone(); }), "a request never ends");
    return *request->Result();
}

bool ChangeSetting() {
    KeyValueStore& store = KeyValueStore::Current();
    store.SetInt(kErrandKey, store.GetInt(kErrandKey) + 1);
    store.Save();
    return !store.IsFailing();
}

bool SaveProfile(Playthrough& play) {
    const auto outcome = std::make_shared<std::optional<bool>>();
    play.Get<IProfile>().SaveToServer([outcome](const Http::Response&, bool success) { *outcome = success; });
    Require(play.RunUntil([&] { return outcome->has_value(); }), "a save never ends");
    return **outcome;
}

bool ChangeProfile(Playthrough& play) {
    Json& count = play.Get<IProfile>().Achievements()[kErrandKey];
    count = count.AsInt() + 1;
    // The game does not retry a save: its next one carries the change.
    return SaveProfile(play) || SaveProfile(play);
}

/// A room of the game's room service, the embedded one or the server's, with the player in it, as the server asks of a
/// battle. It is left when this goes.
class ErrandRoom {
public:
    /// Tries again on a new connection while the service is away.
    explicit ErrandRoom(Playthrough& play) {
        const std::string nickname = fmt::format("Errand#{}", play.Get<IProfile>().ID());
        std::chrono::steady_clock::time_point opened;
        const auto isEntered = [&] {
            // A server that was killed is not noticed for seconds, while its successor may be up already.
            const bool isSlow = std::chrono::steady_clock::now() - opened > kRoomAnswerTime;
            if (!m_link || m_link->GetHealth() != Engine::Link::Health::Open || isSlow) {
                opened = std::chrono::steady_clock::now();
                m_link = OpenLink(play);
                Send(Engine::Protocol::Hello{"errand", ""});
                Send(Engine::Protocol::CreateRoom{.room = {}, .listedKeys = {}, .player = {.nickname = nickname}});
            }
            while (const auto packet = m_link->Receive()) {
                const auto notice = Engine::Protocol::DecodeNotice(*packet);
                if (const auto* entered = notice ? std::get_if<Engine::Protocol::Entered>(&*notice) : nullptr)
                    name = entered->room.name;
            }
            // The game's time may run ahead of the network's, which this keeps in step.
            if (name.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
            return !name.empty();
        };
        Require(play.RunUntil(isEntered, kRoomPatience), "no room is entered");
    }

    /// Tells the room that a unit was killed, as the game's events go through it, and waits until it has come back. A room
    /// service that sends nothing back for a while has been killed: its link would take seconds more to say so.
    void RelayKill(Playthrough& play) {
        const auto sent = std::chrono::steady_clock::now();
        Engine::ByteWriter event;
        event.Write<std::uint8_t>(kCustomValue);
        event.Write<std::uint8_t>(PhotonEventAdapter::kTypeCode);
        event.Write<std::uint32_t>(sizeof(EventId));
        event.Write<EventId>(EventId::UnitKilled);
        Send(Engine::Protocol::Raise{.event = {.code = Dispatcher::kEventCode, .content = event.Take()},
                                     .receivers = Engine::Receivers::All});
        bool isBack = false;
        play.RunUntil(
            [&] {
                while (const auto packet = m_link->Receive()) {
                    const auto notice = Engine::Protocol::DecodeNotice(*packet);
                    isBack |= notice && std::holds_alternative<Engine::Protocol::Event>(*notice);
                }
                if (!isBack) std::this_thread::sleep_for(std::chrono::milliseconds(2));
                const bool isSilent = std::chrono::steady_clock::now() - sent > kEchoPatience;
                return isBack || isSilent || m_link->GetHealth() != Engine::Link::Health::Open;
            },
            kRoomPatience);
    }

    std::string name;

private:
    static std::unique_ptr<Engine::Link> OpenLink(Playthrough& play) {
        if (const auto& rooms = play.Game().EmbeddedRooms()) return Engine::LocalLinksTo(rooms)();
        const auto [host, port] = Engine::HostAndPortOf(Http::Manager::Instance().server);
        return Engine::UdpLinksTo(host, static_cast<std::uint16_t>(port))();
    }

    void Send(Engine::Protocol::Request request) {
        m_link->Send(Engine::Protocol::EncodeRequest(std::move(request)), Engine::Delivery::Reliable);
    }

    std::unique_ptr<Engine::Link> m_link;
};

/// A victory that fires a magazine.
bool ReportBattle(Playthrough& play) {
    // A server that went away meanwhile has forgotten the room, as a player would find, who then looks for another.
    std::optional<Http::Response> start;
    for (int room = 0; room < kTries && (!start || start->ServerError() == Http::Error::BATTLE_ROOM_NOT_FOUND); ++room) {
        ErrandRoom errandRoom(play);
        const Json where = Json::Object({{"room", Json::Object({{"name", errandRoom.name}})}});
        start = Post(play, "/battle/start", {{"json", where.Dump()}});
        if (start->ServerError() == Http::Error::BATTLE_ROOM_NOT_FOUND) play.log.TakeErrors("BATTLE_ROOM_NOT_FOUND");
        errandRoom.RelayKill(play);
    }
    const auto report = [&](std::string_view path, const std::string& json) {
        return !Post(play, path, {{"battleId", start->Data()["battleId"].Dump()}, {"json", json}}).HaveErrors();
    };
    // Its rounds are bought again at once, which shows in the balance however little a battle of no time earns.
    Json shots = Json::Array();
    for (int shot = 0; shot < kErrandShots; ++shot)
        shots.Push(Json::Object({{"type", 1}, {"time", 6}, {"unitId", 1}, {"coUnitId", 10000}, {"consumableId", 1}}));
    return !start->HaveErrors() && report("/battle/events", shots.Dump()) &&
           report("/battle/end", R"({"battleResult": 2, "events": []})");
}

/// Goes on until the process is killed, and says what it has begun and what has been confirmed.
void RunErrands(Playthrough& play, const Arguments&) {
    const auto say = [](std::string_view what, Errand errand) {
        fmt::print("{} {}\n", what, errand);
        std::fflush(stdout);
    };
    AwaitProfile(play);
    while (true) {
        for (const Errand errand : EnumValues<Errand>()) {
            say("begun", errand);
            Require(RunErrand(play, errand), "an errand fails");
            say("confirmed", errand);
        }
    }
}

}  // namespace

void AwaitProfile(Playthrough& play) {
    play.Play("wait text \"Click to start\"");
    Require(play.RunUntil([&] { return play.Get<IProfile>().Inited(); }), "no profile comes");
}

bool RunErrand(Playthrough& play, Errand errand) {
    switch (errand) {
    case Errand::Setting: return ChangeSetting();
    case Errand::Save: return ChangeProfile(play);
    case Errand::Purchase: return !Post(play, "/bank/buy", {{"productCode", "vip_day"}}).HaveErrors();
    case Errand::Battle: return ReportBattle(play);
    }
    return false;
}

Steps ErrandSteps() {
    return {{"run errands", RunErrands}};
}

}  // namespace Testing
