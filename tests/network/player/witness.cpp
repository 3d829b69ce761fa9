/*
 * Turns what one client sees of a battle into lines on the standard output, which the test that
 * started the process waits for and compares between clients. The constructor subscribes to battle
 * events, Look polls the room, units and devices every frame, and Reaction takes the score and
 * then the ending. Nearly everything passes through Note, which drops a fact already told, so the
 * exact text decides what counts as new. A loss or a change of master erases the facts that depend
 * on it, so they can be told again.
 */
#include "network/player/witness.h"

#include "engine/inject/container.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/combat/placeables/placeable_consumable.h"
#include "game/contracts/battle/battle_result.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_game_controller.h"
#include "game/contracts/realtime/i_player_list_controller.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/foundation/events/dispatcher.h"

namespace Testing {

using namespace Orv;

namespace {

constexpr float kWalkMetres = 3;
constexpr float kLongestStride = 1;  ///< Metres in a frame; more is a soldier being put somewhere else.
constexpr float kClockSeconds = 2;
constexpr float kStirMetres = 0.01f;  ///< In a frame: a soldier who moves again.

std::string Describe(const PlayerData& player, int lives) {
    using enum StatisticParameter;
    const std::string who = fmt::format("{} {} of team {}", player.ID(), player.Name(), player.Team());
    // The last counts of a client that dies may reach only some of the others.
    if (player.IsLeave()) return who + " has left";
    return fmt::format("{}: {} kills, {} deaths, {} damage, {} lives", who, player.GetStatisticItem(Kills),
                       player.GetStatisticItem(Deaths), player.GetStatisticItem(Damage), lives);
}

}  // namespace

void Say(std::string_view line) {
    fmt::print("{}\n", line);
    // Output to a pipe is buffered in blocks: without the flush a reader would wait for lines
    // already written, and a killed process would lose them.
    std::fflush(stdout);
}

Witness::Witness(Container& battleServices)
    : m_battle(battleServices.Get<IBattleController>()), m_players(battleServices.Get<IPlayerListController>()) {
    battleServices.Get<IGameController>().AddSubscriber(*this);
    Dispatcher::Subscribe(EventId::BattleStart, *this, [this] { Note("started"); });
    Dispatcher::Subscribe(EventId::UnitKilled, *this, [this] { Note("saw a kill"); });
    Dispatcher::Subscribe(EventId::UnitTakesDamage, *this, [this](const ShellHitEvent& damage) { NoteHit(damage.hit.value()); });
    Dispatcher::Subscribe(EventId::PlayerDisconnected, *this, &Witness::NoteLoss);
}

// Numbers in the text make separate facts: "players with a team: 2" does not silence "players with
// a team: 3".
void Witness::Note(const std::string& fact) {
    if (m_facts.insert(fact).second) Say(fact);
}

// Players are told apart by id. Bots share one fact per deed, and theirs count only once a player
// has been lost.
void Witness::NoteDeed(const IUnitBehaviour& unit, std::string_view deed) {
    if (!unit.IsBot()) return Note(fmt::format("saw a player {}: {}", deed, unit.PlayerID()));
    if (m_clockAtLoss) Note(fmt::format("after the loss, saw a bot {}", deed));
}

// The larger id being below the limit means that both are, so a hit with a bot on either side is
// left out.
void Witness::NoteHit(const ShellHitInfo& hit) {
    if (hit.damage > 0 && std::max(hit.attackerId, hit.victimId) < kActorLimit) Note("saw a player hurt a player");
}

void Witness::NoteLoss() {
    // Each loss is told, and what follows it is seen anew.
    std::erase_if(m_facts, [](const std::string& fact) { return fact.starts_with("after the loss") || fact == "lost a player"; });
    Note("lost a player");
    m_clockAtLoss = m_battle.TimeAfterStartBattlePhoton();
    // Metres walked before the loss must not pass for a bot's move after it.
    for (auto& [id, sighting] : m_sightings) sighting.metresWalked = 0;
}

void Witness::Look() {
    if (!Rooms().InRoom()) return;
    LookAtRoom();
    for (const SharedPlayer& player : m_players.Players())
        m_lives[player->ID()] = player->GetStatisticItem(StatisticParameter::RespawnsCount);
    for (const auto& [id, unit] : m_battle.Units()) {
        if (unit && !unit->IsMine()) LookAt(*unit);
    }
    LookAtDevices();
}

void Witness::LookAtDevices() {
    std::set<int> laid;
    for (const auto& device : World::Current().FindComponents<PlaceableConsumable>()) {
        if (!device->Emplaced()) continue;
        const int id = device->BattleID();
        laid.insert(id);
        m_devices.insert(id);
        // By the time that it acts, the owner's notice of where it stands has reached every client.
        const Vec3 at = device->Position();
        if (device->Activated()) Note(fmt::format("saw device {} of kind {} act at {:.2f} {:.2f}", id, device->ID(), at.x, at.z));
    }
    // What was known and is no longer laid has gone: with 4 and 7 known and 7 and 9 laid now, only
    // 4 is told. The set is copied, not moved, because the loop still reads it.
    for (const int id : std::exchange(m_devices, laid)) {
        if (!laid.contains(id)) Note(fmt::format("saw device {} gone", id));
    }
}

void Witness::LookAtRoom() {
    // Empty before the first look, which differs from either answer, so the first role is told
    // too.
    if (std::exchange(m_wasMaster, Rooms().IsMaster()) != Rooms().IsMaster())
        Say(Rooms().IsMaster() ? "master: me" : "master: another");
    // A master that dies is given up for a new one long before its player is: when the game goes on is seen from here.
    if (const auto before = m_players.BattleStarted() ? std::exchange(m_master, Rooms().MasterActor()) : std::nullopt;
        before && *before != *m_master) {
        std::erase_if(m_facts, [](const std::string& fact) { return fact.starts_with("after the master changed"); });
        m_hasMasterChanged = true;
        // Said directly, since every change has to appear, not just the first.
        Say("saw the master change");
    }
    if (Rooms().Room()->isOpen) {
        Note("in the room " + Rooms().Room()->name);
        Note(fmt::format("players with a team: {}", std::ranges::count_if(m_players.Players(), IsTeam, &PlayerData::Team)));
    }
    // With a loss at 40 s, this is told once the clock has passed 42 s.
    if (m_clockAtLoss && m_battle.TimeAfterStartBattlePhoton() > *m_clockAtLoss + kClockSeconds)
        Note("after the loss, saw the clock run");
}

void Witness::LookAt(IUnitBehaviour& unit) {
    const Vec3 position = unit.Transform().Position();
    Sighting& sighting = m_sightings[unit.PlayerID()];
    // Another unit object under the same player id is a new body: its walk starts from zero, and
    // its own broker needs listening to.
    if (sighting.unit != &unit) {
        sighting = {unit, position};
        Listen(unit);
        if (unit.IsBot()) NoteDeed(unit, "respawn");
    }
    const float stride = Distance(std::exchange(sighting.position, position), position);
    // Four frames of 0.8 m make 3.2 m and count as a move; a jump of 20 m adds nothing, though the
    // next stride is measured from where it ended.
    if (stride < kLongestStride) sighting.metresWalked += stride;
    // One frame's stride is enough here, because the test times this line from the master's death.
    if (unit.IsBot() && m_hasMasterChanged && stride > kStirMetres && stride < kLongestStride)
        Note("after the master changed, saw a bot move");
    if (sighting.metresWalked > kWalkMetres) NoteDeed(unit, "move");
    if (unit.CurrentWeaponSlot() > 0) NoteDeed(unit, "switch weapons");
}

// Call it once for each unit object; a second call would subscribe the same handlers again.
void Witness::Listen(IUnitBehaviour& unit) {
    Broker& broker = unit.UnitContext()->MessageBroker();
    broker.Subscribe<WeaponFiredSignal>(*this, [this, &unit](auto&) { NoteDeed(unit, "shoot"); });
    broker.Subscribe<WeaponStartReloadSignal>(*this, [this, &unit](auto&) { NoteDeed(unit, "reload"); });
}

void Witness::Reaction(Message message, const Parameters& parameters) {
    // Kept for SayResult, as the ending is not read for a score.
    if (message == Message::ScoreUpdate) m_score = {parameters.Get<int>(0), parameters.Get<int>(1)};
    if (message == Message::PrepareToEndBattle) SayResult(parameters);
}

void Witness::SayResult(const Parameters& ending) const {
    PlayerList players = m_players.Players();
    // Every client must print the players in the same order for the results to compare equal.
    std::ranges::sort(players, {}, &PlayerData::ID);
    // Throws for a player whom no Look has recorded.
    for (const SharedPlayer& player : players) Say("result: player " + Describe(*player, m_lives.at(player->ID())));
    Say(fmt::format("result: score {} to {}", m_score.first, m_score.second));

    const auto result = ending.Get<BattleResult>();
    const int team = m_players.Me()->Team();
    // The result is relative to this client's team, so it is turned into a team number: a victor
    // of team 1 says 1, and the losers name the team opposite theirs.
    const int winner = result == BattleResult::Draw ? -1 : result == BattleResult::Victory ? team : OtherTeam(team);
    Say(fmt::format("result: winner {}", winner));
}

}  // namespace Testing
