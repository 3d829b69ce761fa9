/*
 * Decides which client of a room acts as master. `OnMasterSwitched` handles a role that has just
 * arrived and either keeps it or passes it to a better candidate, while `CheckOnSwitch` and
 * `SetMaster` compare the present master with a newcomer. Both ways use the same chooser and
 * settling time, and report through `AnnounceMaster`. Room properties carry the last masters from
 * one client to the next.
 */
#include "engine/core/clock.h"
#include "engine/rooms/room_client.h"
#include "game/contracts/realtime/master_chooser_by_score.h"
#include "game/contracts/realtime/master_switched_message.h"
#include "game/contracts/realtime/room_keys.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/realtime/connection/battle_connect_manager.h"
#include "game/realtime/connection/now_im_master.h"
#include "game/realtime/players/player_controller.h"

namespace Orv {
namespace {

/// Seconds after a change of master in which the role stays where it lands.
constexpr float kSettlingSeconds = 1;

}  // namespace

void BattleConnectManager::OnMasterSwitched(const RoomPlayer& master) {
    // Every switch restarts the settling time, also one that goes to another client.
    const float sinceLastSwitch = Time::Now() - std::exchange(m_lastTimeSwitched, Time::Now());
    if (master.actor != Rooms().LocalActor()) return AnnounceMaster("someone took the master", false);

    const Value last = Rooms().RoomProperty(RoomKey::kLastMaster);
    // Has to be read before `TakeMaster` overwrites it. A room without a stored master gives
    // `kNoActor`.
    const int previousMaster = last.Is<int>() ? last.Get<int>() : kNoActor;
    // A role handed on a moment ago was handed here as the best choice. Each client reads the round trips as they reached
    // it, so on a line where they hover about a band's edge choosing again would send the role back and forth for good.
    const RoomPlayer& chosen =
        sinceLastSwitch < kSettlingSeconds ? master : m_chooserMaster->Choose(Rooms().Players(), master, previousMaster);
    if (chosen.actor == master.actor) return TakeMaster(previousMaster);

    GiveMaster(chosen);
    m_logger->Log("Мне мастера передали, отдаю {}", chosen.nickname);
    AnnounceMaster("gave master " + chosen.nickname, true);
}

void BattleConnectManager::TakeMaster(int previousMaster) {
    m_hasGivenMaster = false;
    // If actor 3 was last and actor 5 takes over, the room now holds 3 as previous and 5 as last.
    // A client that passes the role on writes neither, so the next one still sees who last kept
    // it.
    Rooms().SetRoomProperty(RoomKey::kPreviousMaster, previousMaster);
    Rooms().SetRoomProperty(RoomKey::kLastMaster, Rooms().LocalActor());
    Dispatcher::Send(EventId::NowImMaster, NowImMaster{.isRoomCreator = false});
    m_logger->Log("Мне мастера передали, я его принял");
    AnnounceMaster("taked master", true);
}

void BattleConnectManager::GiveMaster(const RoomPlayer& player) {
    m_hasGivenMaster = true;
    Rooms().SetMaster(player.actor);
}

void BattleConnectManager::CheckOnSwitch(PlayerController& newcomer) {
    if (newcomer.PlayerInfo()->IsBot() || Time::Now() - m_lastTimeSwitched < kSettlingSeconds) return;
    if (Rooms().IsMaster() && !m_hasGivenMaster) Start(SetMaster(newcomer));
}

Routine BattleConnectManager::SetMaster(Handle<PlayerController> newcomer) {
    // Copied before the first wait, as the handle may be empty afterwards.
    const int id = newcomer->ID();
    co_await Seconds(kSettlingSeconds);
    // An emptied handle ends the wait as well; if the newcomer has left the room, the search by ID
    // then finds nobody.
    co_await While([newcomer] { return newcomer && newcomer->Team() < 0; });
    const RoomPlayer* rival = Rooms().FindPlayer(id);
    if (!rival) co_return m_logger->Error("The room has no player {}", id);

    const RoomPlayer* local = Rooms().FindPlayer(Rooms().LocalActor());
    // Only an answer of `Second` moves the role; any other keeps it here.
    if (m_chooserMaster->Choose(local, rival) != MasterBest::Second) {
        co_return m_logger->Log("Пришел новый игрок: {}. Оставляю мастера себе", rival->nickname);
    }
    GiveMaster(*rival);
    m_logger->Log("Пришел новый игрок: {}. Передаю мастера eму", rival->nickname);
    AnnounceMaster("gave master " + rival->nickname, std::nullopt);
}

void BattleConnectManager::AnnounceMaster(const std::string& label, std::optional<bool> wasHandedHere) {
    // The factors and scores are those of this client, even when the label names another player.
    const RoomPlayer& local = Rooms().LocalPlayer();
    Event(Message::MasterSwitched, Pack(MasterSwitchedMessage{.factors = m_chooserMaster->GetFactorsValue(local),
                                                              .scores = m_chooserMaster->GetScores(local),
                                                              .label = label,
                                                              .wasHandedHere = wasHandedHere}));
}

}  // namespace Orv
