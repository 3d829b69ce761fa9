// One client of the tests with several players: the real game without a display, in real time, for one battle.
// It takes orders on its standard input, a line each, and says what it sees on its standard output.

#include <iostream>
#include <thread>

#include <poll.h>
#include <unistd.h>

#include "engine/core/text.h"
#include "engine/http/url.h"
#include "engine/rooms/network_view.h"
#include "engine/rooms/room_client.h"
#include "engine/rooms/udp_link.h"
#include "game/battle/bases/team_base_dispatcher.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/combat/placeables/placeable_consumable.h"
#include "game/contracts/battle/i_base_dispatcher.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_game_controller.h"
#include "game/contracts/game_data/i_consumable.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/foundation/events/dispatcher.h"
#include "game/realtime/master/master_controller.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/soldiers/unit/soldier_controller.h"
#include "game/ui_framework/core/kel_gui.h"
#include "network/player/autopilot.h"
#include "network/player/witness.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Orv;

constexpr float kLongestWait = 900;  ///< Seconds. The test gives up sooner.
constexpr float kLastSeconds = 2;
/// Followed by milliseconds: the round trip above which the game gives up on its line, in place of the server's.
constexpr std::string_view kPingOrder = "allow pings of ";
constexpr int kHealingField = 211;  ///< A device that acts as soon as it stands, and goes when its time is up.
constexpr int kLastSupportSlot = 24;
constexpr int kFramesBetweenTries = 60;

/// Told to lay a device, the player lays one as soon as a soldier of his lives and has his hands free.
bool isDeviceDue = false;

/// Puts the room's clock forward, which only the master can.
void AdvanceClock(float seconds) {
    auto* master = World::Current().FindComponent<MasterController>();
    if (!master || !Rooms().IsMaster()) return;
    const ValueList record{std::max(seconds, master->Timer())};
    StreamReader reader(record, 0);
    master->OnReadStream(reader);
}

/// Speaks as a hostile player would: for another player's soldier, which only its owner may, and for a base, which only the
/// master may while this client is not it. Every other client must drop all of it.
void Forge(Playthrough& play) {
    const int me = play.Get<IPlayerListController>().MyPlayerID();
    // Every other player, whether or not a soldier of his is alive at this moment: the checks read the event alone.
    for (const SharedPlayer& player : play.Get<IPlayerListController>().Players()) {
        if (!player || player->IsBot() || player->ID() == me) continue;
        // A hit that its victim seems to have fired, and damage and a death that this client reports for it.
        const ShellHitInfo shot{.victimId = player->ID(), .attackerId = player->ID(), .damage = 100'000};
        Dispatcher::Send(EventId::ShellHit, ShellHitEvent{.hit = shot}, EventTargetType::ToOthers);
        const ShellHitInfo hit{.victimId = player->ID(), .attackerId = me, .damage = 100'000};
        for (const EventId event : {EventId::UnitTakesDamage, EventId::UnitKilled})
            Dispatcher::Send(event, ShellHitEvent{.hit = hit}, EventTargetType::ToOthers);
    }
    auto& bases = dynamic_cast<TeamBaseDispatcher&>(play.Get<IBaseDispatcher>());
    const int team = play.Get<IPlayerListController>().Me()->Team();
    Rooms().RaiseEvent(RoomClient::kFirstReservedCode + 2,
                       Box(ValueList{bases.PhotonView().ViewId(), "ReceiveCaptured", ValueList{team, -1}}));
    Say("forged");
}

/// Tries to lay a healing field where the player's soldier stands; true once one of his stands.
bool LayDevice(Playthrough& play) {
    World& world = play.Game().GetWorld();
    const int me = play.Get<IPlayerListController>().MyPlayerID();
    for (const auto& device : world.FindComponents<PlaceableConsumable>()) {
        if (device->Emplaced() && device->SourcePlayerId() == me) return true;
    }
    static int frames = 0;
    if (++frames % kFramesBetweenTries != 0) return false;
    for (const auto& soldier : world.FindComponents<SoldierController>()) {
        if (!soldier->IsMine() || soldier->IsDead()) continue;
        IConsumableEntity* entity = play.Get<IMainData>().GetConsumableByID(kHealingField);
        Require(entity != nullptr, "there is no healing field");
        const auto work = entity->GetWorkConsumable();
        soldier->InstalledBattleConsumables().AddBySlot(kLastSupportSlot, work);
        soldier->InstalledBattleConsumables().Init(soldier.Get());
        soldier->UseConsumable(*work);
    }
    return false;
}

void Obey(Playthrough& play, std::string_view order) {
    if (order == "lay a device") {
        isDeviceDue = true;
        return;
    }
    if (order == "forge") return Forge(play);
    if (order == "search") return KelGUI::Event(KelEvent::WindowOpened, {KelWindow::MatchMaker});
    if (order == "close the room") return AdvanceClock(static_cast<float>(play.Get<IMainData>().State().timeToCloseRoom));
    if (order.starts_with(kPingOrder)) {
        const int limit = std::stoi(std::string(order.substr(kPingOrder.size())));
        IGameData::Options().maxPing = IGameData::Options().maxMasterPing = limit;
        return;
    }
    Require(order == "run out the clock", "there is no such order");
    AdvanceClock(IGameData::BattleDuration() - kLastSeconds);
}

std::optional<std::string> NextOrder() {
    pollfd input{STDIN_FILENO, POLLIN};
    std::string order;
    return poll(&input, 1, 0) > 0 && std::getline(std::cin, order) ? std::optional(order) : std::nullopt;
}

void KeepPace() {
    static auto due = std::chrono::steady_clock::now();
    due = std::max(due + std::chrono::microseconds(16'667), std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due);
}

void PlayUntil(Playthrough& play, const std::function<bool()>& isDone) {
    const auto step = [&] {
        for (const std::string& warning : play.log.Warnings()) Say("warning: " + warning);
        for (const std::string& error : play.log.Errors()) Say("error: " + error);
        play.log.ForgetWarnings();
        play.log.TakeErrors("");
        if (const auto order = NextOrder()) Obey(play, *order);
        if (isDeviceDue && LayDevice(play)) {
            isDeviceDue = false;
            Say("laid a device");
        }
        return isDone();
    };
    Require(play.RunUntil(step, kLongestWait), "the battle does not go on");
}

void Fight(Playthrough& play) {
    Witness witness(Container::Active());
    PlayUntil(play, [&] {
        witness.Look();
        if (play.Get<IPlayerListController>().BattleStarted()) Autopilot(play.Get<IBattleController>());
        return play.Get<IMainData>().State().battleEndFinished;
    });
}

void PlayOneBattle(const std::string& serverUrl, int roomPort, int seed) {
    Playthrough play;
    play.options.serverUrl = serverUrl;
    play.options.seed = seed;
    play.options.virtualDate.reset();
    play.options.isHeadless = true;
    const Subscription pace = play.beforeFrame.Subscribe(KeepPace);
    play.Game();
    Rooms().UseLinks(UdpLinksTo(HostAndPortOf(serverUrl).host, static_cast<std::uint16_t>(roomPort)));

    play.Play("skip to hangar");
    Say("in the hangar");
    PlayUntil(play, [] { return Container::Active().TryGet<IGameController>() != nullptr; });
    Fight(play);
    play.Get<IGameController>().Reaction(Message::QuitToHangar, {});
    PlayUntil(play, [&] { return !play.Get<ISceneManager>().InBattle(); });
    Say("back in the hangar");
    play.Quit();
    play.Play("");
}

}  // namespace
}  // namespace Testing

int main(int argc, char** argv) try {
    Testing::Require(argc == 4, "usage: brakmoor-player SERVER_URL ROOM_PORT SEED");
    // Buffered input would hide a second order from the poll.
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    Testing::PlayOneBattle(argv[1], std::stoi(argv[2]), std::stoi(argv[3]));
} catch (const std::exception& failure) {
    Testing::Say(fmt::format("error: {}", failure.what()));
    return 1;
}
