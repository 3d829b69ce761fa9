/*
 * Keeps the list of players, their controllers and their teams in step with who is in the room.
 * The local record is built on joining, sent as creation data and listed at once, while the other
 * players come in through AddPlayer when their controllers are ready. Records sit in the shared
 * IPlayerListInfo and controllers in a map here, so adding and removing have to touch both. On the
 * master, adding a player also deals a team and starts the readiness loop; elsewhere the team
 * comes with the record or by a PlayerTeamChanged event. What a departure does depends on the
 * phase of the battle.
 */
#include "game/realtime/players/player_list_controller.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_client.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_game_controller.h"
#include "game/contracts/battle/i_game_manager.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/i_spawn_points.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/battle/i_team_manager.h"
#include "game/contracts/battle/unit_destroyed_message.h"
#include "game/contracts/bots/i_bot_dispatcher.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/unit_battle_selected_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/realtime/player_disconnected.h"
#include "game/contracts/realtime/player_joined_message.h"
#include "game/contracts/realtime/player_left_message.h"
#include "game/contracts/social/i_social_settings.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/vehicles/i_unit_behaviour.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/realtime/players/local_player.h"
#include "game/realtime/players/player_connected_message.h"
#include "game/realtime/players/player_controller.h"
#include "game/realtime/players/player_team_changed.h"
#include "game/realtime/players/team_choice.h"
#include "game/server_link/http/manager.h"

namespace Orv {

void PlayerListController::Describe(Fields& fields) {
    fields.Required("playerPrefabName", m_playerPrefabName);
    fields.Optional("mapZones", m_mapZones);
}

void PlayerListController::Inject(Container& services) {
    services.Fill(m_profile, m_statistics, m_mainData, m_socialSettings, m_ui, m_playerListInfo, m_gameManager);
    services.Fill(m_gameController, m_battleController, m_teamManager, m_spawnPoints);
    // May be null; IsEverybodyReady then counts the bots as done.
    m_bots = services.TryGet<IBotDispatcher>();
    m_logger = &services.Get<ILogger>("battle");
}

void PlayerListController::OnCreated() {
    SaveInstance();
    m_playerListInfo->ResetData();
    // ResetData clears the players and the own team number but not the team lists. Without this
    // line, players of the previous battle would stay in them.
    m_playerListInfo->Teams() = {};
}

void PlayerListController::OnFirstFrame() {
    // These two calls let the screens and the spawn points hear this controller. The loop below
    // goes the other way and makes this controller hear its senders; m_ui is in both directions.
    AddSubscriber(*m_ui);
    AddSubscriber(*m_spawnPoints);
    for (ISender* sender :
         std::initializer_list<ISender*>{m_gameController, m_battleController, m_gameManager, m_teamManager, m_ui}) {
        sender->AddSubscriber(*this);
    }
    Dispatcher::Subscribe(EventId::PlayerTeamChanged, *this, &PlayerListController::OnPlayerTeamChanged);
    // A second route to RemovePlayer, beside Message::Disconnected. If the first call has erased
    // the record, the second finds none and returns.
    Dispatcher::Subscribe(EventId::PlayerDisconnected, *this,
                          [this](const PlayerDisconnected& gone) { RemovePlayer(gone.actor); });
    Dispatcher::Subscribe(EventId::RoomClose, *this, [this] { m_roomClose = true; });
    // The own record is streamed, and the others work out the final places from it.
    Dispatcher::Subscribe(EventId::UnitTakesDamage, *this, &PlayerListController::RefreshMyStat, Dispatcher::kMaxPriority);
    SubscribeToStart();
    // Read once: ChooseTeam and StartReadinessLoop go by this copy, even if the profile changes
    // during the battle.
    m_tutorCompleted = m_profile->BattleTutorialCompleted();
}

void PlayerListController::OnDestroyed() {
    DeleteInstance();
}

void PlayerListController::OnJoinedRoom() {
    m_logger->Log("OnJoinedRoom");
    // Joining again keeps the first record and creates no second player object.
    if (m_me) return;
    m_me = std::make_shared<PlayerData>(CreateMyPlayerData(*m_profile, *m_mainData));
    m_logger->Log("PlayerController create!");
    const auto path = fmt::format("{}/{}", IGameData::CurInterface(), m_playerPrefabName);
    // SetPlayerData reads the record back from this creation data. OnNetworkCreated skips the
    // joining step for an own view, so without the AddPlayer call below the local player would not
    // be listed.
    if (auto* object = Rooms().Objects().Instantiate(path, Vec3(0), Quat(), ViewOwner::Player, {m_me})) {
        AddPlayer(*Handle(object->GetComponent<PlayerController>()));
    }
}

void PlayerListController::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::Disconnected: return RemovePlayer(PlayerLeftMessage::FromParameters(parameters).playerId);
    case Message::Destroy: return NoteKill(parameters);
    case Message::UnitBattleDestroyed:
    case Message::UnitBattleCreated: return RefreshMyStat();
    case Message::UnitBattleSelected: return ChooseUnit(Unpack<UnitBattleSelectedMessage>(parameters).unitId);
    default: return;
    }
}

// Remembers who last killed the local player. A kill without a known killer leaves the old id in
// place. The revenge test comes last and does not look at the victim, so a message marked as
// revenge always ends with -1.
void PlayerListController::NoteKill(const Parameters& kill) {
    const UnitDestroyedMessage destroyed = UnitDestroyedMessage::FromParameters(kill);
    if (destroyed.victim && destroyed.victim->IsMine() && destroyed.killer) m_myKillerID = destroyed.killer->PlayerID();
    if (destroyed.isRevenge) m_myKillerID = -1;
}

const PlayerList& PlayerListController::Players() const {
    return m_playerListInfo->PlayersData();
}

const TeamLists& PlayerListController::GetTeams() const {
    return m_playerListInfo->Teams();
}

SharedPlayer PlayerListController::GetPlayer(int id) const {
    const auto found = std::ranges::find(Players(), id, &PlayerData::ID);
    return found == Players().end() ? nullptr : *found;
}

PlayerController* PlayerListController::GetPlayerController(int id) const {
    const auto* controller = m_controllers.Find(id);
    return controller ? controller->Get() : nullptr;
}

// Equal ids are friends even when nobody with that id is listed; otherwise both players must be.
// Team modes compare teams and ignore clans. Deathmatch compares clans, and in the remaining modes
// nobody else is a friend.
bool PlayerListController::AreFriends(int first, int second) const {
    if (first == second) return true;
    const SharedPlayer one = GetPlayer(first);
    const SharedPlayer other = GetPlayer(second);
    if (!one || !other) return false;
    if (IGameData::IsTeamMode()) return one->Team() == other->Team();
    return IGameData::Mode() == GameMode::Deathmatch && one->HasClan() && one->ClanID() == other->ClanID();
}

bool PlayerListController::AreClanmates(int first, int second) const {
    const SharedPlayer one = GetPlayer(first);
    const SharedPlayer other = GetPlayer(second);
    // The test for a clan id of at least 0 matters because two players without a clan both hold -1
    // and would otherwise match.
    return first == second || (one && other && one->ClanID() >= 0 && one->ClanID() == other->ClanID());
}

// The controller must already hold a record, since its id is read at once.
void PlayerListController::AddPlayer(PlayerController& player) {
    const SharedPlayer record = player.PlayerInfo();
    // This guards the shared list as well: a duplicate id returns before push_back, so no record
    // is listed twice.
    if (!m_controllers.TryAdd(record->ID(), player)) return m_logger->Error("Player {} is already listed", record->ID());
    m_playerListInfo->PlayersData().push_back(record);

    if (Rooms().IsMaster()) {
        // The old team -1 means not dealt yet, so a choice of 0 or 1 counts as a change in
        // ChangeTeam. The controller has to be in the map by now, because OnPlayerTeamChanged
        // looks it up by id and drops the change when it is missing.
        Assign(*record, -1, ChooseTeam(*record));
        StartReadinessLoop();
    } else if (record->Team() >= 0 && !record->IsMe()) {
        // The team was dealt before this client listed the player. Replaying the change lets
        // OnPlayerTeamChanged fill the team lists here and keep the streamed spawn point.
        Dispatcher::Send(
            EventId::PlayerTeamChanged,
            PlayerTeamChanged{
                .playerId = record->ID(), .newTeam = record->Team(), .oldTeam = -1, .spawnPoint = player.ReservedSpawnPoint()});
    }
    // The player may have chosen a unit before being listed, when OnUnitSelected had no record to
    // apply it to. It is applied now, after push_back, so that the lookup succeeds.
    if (record->CurrentUnitID() > 0) OnUnitSelected(record->ID(), record->CurrentUnitID());

    RefreshMyStat();
    Event(Message::PlayerConnected, Pack(PlayerConnectedMessage{.player = &player, .players = Players()}));
    Event(Message::Connected,
          Pack(PlayerJoinedMessage{.nickname = record->Name(), .team = record->Team(), .playerId = record->ID()}));
    m_logger->Log("AddPlayer: {}, id: {}, team: {}, unit: {}, total: {}", record->Name(), record->ID(), record->Team(),
                  record->CurrentUnitID(), Players().size());
}

void PlayerListController::RemovePlayer(int id) {
    const SharedPlayer player = GetPlayer(id);
    // Everybody disconnects once the battle is decided, and whoever does so first has not deserted.
    if (!player || m_mainData->State().battleEnded) return;
    // The readiness and spawn checks count a player with this flag as done, so a leaver whose
    // record stays listed does not hold up the start.
    player->SetIsLeave(true);
    if (m_roomClose) return Event(Message::PlayerDisconnected, {id});
    // With the room closed or the battle started, the record stays in the lists and is merely
    // marked as left. Before that, the player is erased from the map, the player list and the
    // teams. The local pointer keeps the record alive for the log below.
    if (m_battleStarted) return;

    m_controllers.Erase(id);
    std::erase(m_playerListInfo->PlayersData(), player);
    for (PlayerList& team : m_playerListInfo->Teams()) {
        if (std::erase(team, player) > 0)
            m_logger->Log("{} disconnected, {}, count: {}", player->Name(), player->Team(), team.size());
    }
}

void PlayerListController::DisconnectFor(const std::string& cause) {
    Http::Manager::ReportStats("battle", "disconnect", {{"cause", cause}});
    Dispatcher::Send(EventId::PhotonDisconnectWithCause, EventInfo_S(cause));
}

// Copies the three figures into the own record, from which OnWriteStream sends them. Before the
// room is joined there is no record, and the call does nothing.
void PlayerListController::RefreshMyStat() {
    if (!m_me) return;
    for (auto parameter : {StatisticParameter::Kills, StatisticParameter::Deaths, StatisticParameter::Damage}) {
        m_me->ChangeStatisticItem(parameter, ToInt(m_statistics->GetStatByParameter(parameter)), true);
    }
}

void PlayerListController::OnBecameMaster() {
    // The previous master may have gone before dealing this client a team, so the new master deals
    // its own. A team of 0 or 1 is kept.
    if (Rooms().IsMaster() && m_me && m_playerListInfo->MyTeam() < 0) Assign(*m_me, -1, ClanStrategyForTwo(GetTeams(), *m_me));
    StartReadinessLoop();
}

}  // namespace Orv
