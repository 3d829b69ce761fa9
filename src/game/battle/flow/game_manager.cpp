/*
 * Brings the local player into a room for the loaded battle map and passes spawn orders through
 * that room. A completed map load resets the state of the last battle; the lobby callbacks then
 * choose, await or create a room, and GiveUp is the way out when none can be had. Joining starts
 * OwnFirstSpawn, which sets up the master object, reports the start and waits for OnStartAnswered.
 * The two Create methods only raise a room event, and OnRoomEvent hands what arrives to the
 * spawner.
 */
#include "game/battle/flow/game_manager.h"

#include "engine/canvas/sprite.h"
#include "engine/inject/container.h"
#include "engine/rooms/network_objects.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "game/battle/spawning/unit_spawner.h"
#include "game/contracts/battle/i_battle_controller.h"
#include "game/contracts/battle/i_player_list_info.h"
#include "game/contracts/battle/i_spawn_points.h"
#include "game/contracts/battle/i_statistics.h"
#include "game/contracts/battle/unit_taken_message.h"
#include "game/contracts/effects/i_music_dispatcher.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/hangar/message_box_type.h"
#include "game/contracts/messages/message_box_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/profile/i_unit.h"
#include "game/contracts/realtime/i_match_maker.h"
#include "game/contracts/realtime/room_keys.h"
#include "game/contracts/soldiers/i_main_camera.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/realtime/connection/now_im_master.h"
#include "game/realtime/master/master_controller.h"
#include "game/realtime/matchmaking/room_info_manager.h"
#include "game/realtime/players/local_player.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/http/i_battle_server.h"

namespace Orv {
namespace {

constexpr auto kOpeningViewTag = "CameraBehaviourPoint";
/// Seconds: longer than the room service holds a room being opened for those who search with its creator.
constexpr float kOpeningRoomPatience = 10;
constexpr float kOpeningRoomLooks = 0.25f;  ///< Seconds between looks at the lobby.

/// The order stays cached for as long as its view's owner is there, or until the unit is destroyed.
void Raise(SpawnOrder order) {
    // The view id also serves as the cache key, so it has to be allocated before the event is
    // raised. A bot's view belongs to the room, so it does not depend on the player who raised the
    // order.
    order.viewId = Rooms().Objects().AllocateViewId(order.botBehaviour ? ViewOwner::Room : ViewOwner::Player);
    const Caching caching = order.botBehaviour ? Caching::WhileRoomLives : Caching::WhileSenderStays;
    Rooms().RaiseEvent(SpawnOrder::InstantiateUnitEvent, order.Content(),
                       {.receivers = Receivers::All, .caching = caching, .cacheKey = order.viewId});
}

void AnnounceClan(int clanId) {
    auto clans = Rooms().RoomProperty(RoomKey::kClans).Get<std::vector<int>>();
    // Duplicates are kept: with {7} in the room, another player of clan 7 makes it {7, 7}.
    clans.push_back(clanId);
    Rooms().SetRoomProperty(RoomKey::kClans, clans);
}

}  // namespace

void GameManager::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_sceneManager, m_mainData, m_playerListInfo, m_statistics, m_matchMaker, m_profile, m_ui);
    m_logger = &services.Get<ILogger>("battle");
    m_world = &services.Get<World>();
    m_services = &services;
}

Container& GameManager::BattleServices() const {
    // The manager outlives each battle, whose own services are the active scene's.
    Container* battle = m_world->ActiveScene().Services();
    return battle ? *battle : *m_services;
}

void GameManager::OnFirstFrame() {
    // The role is only noted here. StartBattleReport sends it on, and OnStartAnswered uses it to
    // decide whether this player opens the room.
    Dispatcher::Subscribe(
        EventId::NowImMaster, *this, [this](const NowImMaster& role) { m_isRoomCreator = role.isRoomCreator; }, 2);
    Rooms().AddListener(*this);
    // These subscribers receive what is sent with Event, such as UnitBattleGot. The call on the
    // scene manager works the other way round and brings its messages to Reaction.
    AddSubscriber(*m_ui);
    AddSubscriber(Container::Project().Get<IMusicDispatcher>());
    AddSubscriber(*m_statistics);
    m_sceneManager->AddSubscriber(*this);
}

void GameManager::Reaction(Message message, const Parameters&) {
    if (message != Message::LoadMapComplete) return;
    m_logger->Log("Reaction on LoadMapComplete");
    Init();
}

void GameManager::Init() {
    // Both routines stop before the check, because one left over from the last battle must not
    // join a room or move the camera once another scene has loaded.
    m_ownFirstSpawnRoutine.Stop();
    m_awaitRoomRoutine.Stop();
    if (!m_sceneManager->InBattle()) return;
    m_mapId = m_sceneManager->CurrentMap()->ServerID();
    m_timeInRoom = -1;
    m_isRoomCreator = false;
    m_battleOptionsReceived = false;
}

void GameManager::OnJoinedLobby() {
    if (!m_sceneManager->InBattle()) return;
    // The lobby's rooms are told just after this, and a room is chosen among them. The hangar's keeper of the list is gone.
    RoomInfoManager::AllRooms().clear();
    // Replaces a wait that is still running, so that two routines do not both try to join.
    m_awaitRoomRoutine.Stop();
    m_awaitRoomRoutine = Start(JoinOnceListed());
}

void GameManager::OnRoomListChanged(std::span<const RoomInfo> rooms) {
    if (m_sceneManager->InBattle()) RoomInfoManager::Note(rooms);
}

Routine GameManager::JoinOnceListed() {
    // The frame leaves time for OnRoomListChanged to fill the list that was just cleared. The
    // lobby may be left meanwhile, hence the check after it.
    co_await NextFrame();
    if (Rooms().InLobby()) JoinInBattleRoom();
}

void GameManager::JoinInBattleRoom() {
    std::string name = RoomInfoManager::SelectedRooms().ValueOr(m_mapId, {});
    // The room noted for this map comes first, and the match maker selects another only when that
    // one cannot be joined.
    if (!m_matchMaker->CanJoin(name)) name = m_matchMaker->SelectRoom(m_mapId, true, m_mainData->Group());
    m_logger->Log("Join in battle room '{}'", name);
    if (name.empty()) return m_logger->Log("Selected room = null");
    Rooms().JoinRoom(name);
}

void GameManager::OnJoinRoomFailed(EntryRefusal) {
    m_logger->Log("[{} OnJoinRoomFailed!]", Owner().Name());
    m_logger->Warning("Join room failed. Try to reselect new room");
    // The noted rooms are dropped, and a new room is created instead of another being looked up.
    // If the request cannot even be made, the attempt ends at once; a refusal that comes later
    // arrives in OnCreateRoomFailed.
    RoomInfoManager::ForgetRooms();
    if (!m_matchMaker->CreateRoom(m_mapId, m_mainData->Group())) GiveUp();
}

void GameManager::OnCreateRoomFailed(EntryRefusal refusal) {
    // BeingOpened is the one refusal that leads to a wait; the others end the attempt.
    if (refusal != EntryRefusal::BeingOpened) return GiveUp();
    m_logger->Log("Another player opens a room for this battle: wait for it");
    m_awaitRoomRoutine.Stop();
    m_awaitRoomRoutine = Start(AwaitOpeningRoom());
}

Routine GameManager::AwaitOpeningRoom() {
    // Steps of 0.25 s up to 10 s give at most 40 looks. Only the pauses are counted, not the time
    // that passes on a clock.
    for (float waited = 0; waited < kOpeningRoomPatience && Rooms().InLobby(); waited += kOpeningRoomLooks) {
        co_await Seconds(kOpeningRoomLooks);
        // The lobby can be left during the pause, and a join from here would then come too late.
        if (!Rooms().InLobby()) co_return;
        if (const std::string name = m_matchMaker->SelectRoom(m_mapId, false, m_mainData->Group()); !name.empty()) {
            m_logger->Log("Join in battle room '{}'", name);
            Rooms().JoinRoom(name);
            co_return;
        }
    }
    // The patience is used up without a room. Should this creation be refused as BeingOpened as
    // well, OnCreateRoomFailed starts the wait anew.
    if (Rooms().InLobby() && !m_matchMaker->CreateRoom(m_mapId, m_mainData->Group())) GiveUp();
}

void GameManager::GiveUp() {
    m_logger->Warning("No room could be created for the battle");
    // Without a bound battle controller there is nothing to leave, and only the warning is logged.
    if (auto* battle = BattleServices().TryGet<IBattleController>()) battle->ExitToHangarAfterDisconnect();
}

void GameManager::OnJoinedRoom() {
    m_logger->Log("Joined the room '{}'", Rooms().Room()->name);
    // The clock is synchronised before it is read for m_timeInRoom.
    Rooms().SyncTime();
    m_timeInRoom = Rooms().ServiceSeconds();
    // On a second entry the earlier routine may still be waiting for the server's answer and must
    // not go on beside the new one.
    m_ownFirstSpawnRoutine.Stop();
    AnnounceClan(ClanIdOf(*m_profile));
    m_ownFirstSpawnRoutine = Start(OwnFirstSpawn());
}

// Prepares the room and places the camera; the player's unit comes separately, through
// CreateVehicle. For a player who has not completed the tutorial no start is reported, so there is
// no answer to wait for.
Routine GameManager::OwnFirstSpawn() {
    m_logger->Log("OwnFirstSpawn");
    // The master object is made before the report, because OnStartAnswered looks for it when the
    // creator's room is to be opened. The search keeps a second one from being added where one
    // exists.
    if (!Rooms().OfflineMode() && Rooms().IsMaster() && !m_world->FindComponent<MasterController>()) {
        m_logger->Log("Instantiate master object");
        Rooms().Objects().Instantiate(MasterController::kTemplate, Vec3(0), Quat(), ViewOwner::Room);
    }
    if (m_profile->BattleTutorialCompleted()) {
        m_logger->Log("Send start battle to server");
        StartBattleReport(m_serverOptions->isBotsEnabled);
        co_await Until([this] { return m_battleOptionsReceived; });
    }
    // The player may have dropped out of the room while the answer was awaited.
    if (!Rooms().InRoom()) co_return IGameData::CriticalError("UI_MB_NTPConnectionError");
    ShowOpeningView();
}

void GameManager::StartBattleReport(bool roomWasFulled) {
    m_logger->Log("StartBattleReport");
    Container& services = BattleServices();
    // The room is dereferenced, so this may be called only while the player is in one.
    services.Get<IBattleServer>().StartBattle(*Rooms().Room(), m_isRoomCreator, roomWasFulled,
                                              WhileAlive(*this, [this](bool isAccepted) { OnStartAnswered(isAccepted); }));
}

void GameManager::OnStartAnswered(bool isAccepted) {
    // On acceptance this flag is what lets OwnFirstSpawn go on.
    m_battleOptionsReceived = isAccepted;
    if (!isAccepted) {
        m_ui->Reaction(Message::MessageBox, Pack(MessageBoxMessage{.type = MessageBoxType::Disconnect,
                                                                   .title = "UI_MB_ApplicationErrorTitle",
                                                                   .text = "UI_MB_StartBattleFailed",
                                                                   .accept = "UI_Quit"}));
        // Left alone, the routine would keep waiting for a flag that stays false.
        return m_ownFirstSpawnRoutine.Stop();
    }
    auto* master = m_world->FindComponent<MasterController>();
    if (!m_isRoomCreator || !master) return;
    Rooms().SetRoomOpen(true);
    master->SetStage(Stage::OpenRoom);
}

void GameManager::ShowOpeningView() {
    const auto points = m_world->FindWithTag(kOpeningViewTag);
    // Without a tagged point a new object supplies the pose, so the camera is placed either way.
    const SceneObject& point = points.empty() ? m_world->CreateObject(kOpeningViewTag) : *points.front();
    if (auto* camera = BattleServices().TryGet<IMainCamera>())
        camera->CameraHolderTransform().SetPose(point.Position(), point.Rotation());
}

void GameManager::SetMainVehicle(IUnitBattle& unit) {
    m_logger->Log("Try SetMainVehicle as IVehicleBattle in GameManager - '{}'", unit.Name());
    if (!m_sceneManager->InBattle()) return;
    // The message carries a plain pointer to the unit, so its receivers do not own it.
    Event(Message::UnitBattleGot, UnitTakenMessage{.nickname = Rooms().LocalPlayer().nickname,
                                                   .unit = &unit,
                                                   .sprite = unit.Sprite(),
                                                   .team = m_playerListInfo->MyTeam(),
                                                   .unitClass = unit.UnitClass(),
                                                   .unitId = unit.ID()}
                                      .ToParameters());
}

void GameManager::CreateVehicle(const UnitData& unitData, int team, int spawnPoint) {
    Container& services = BattleServices();
    // The point is resolved on the raising side, so the order carries a finished position and
    // rotation.
    const SceneObject& point = services.Get<ISpawnPoints>().GetPoint(team, unitData.playerId, spawnPoint);
    m_logger->Log("CreateVehicle for {}, unit {}, spawn point {}", Rooms().LocalPlayer().nickname, unitData.unitId,
                  point.Position());
    Raise({.position = point.Position(), .rotation = point.Rotation(), .unit = unitData});
}

void GameManager::CreateBotVehicle(const UnitData& unitData, const Vec3& position, const Quat& rotation,
                                   BotBehaviours behaviour) {
    Raise({.position = position, .rotation = rotation, .unit = unitData, .botBehaviour = behaviour});
}

void GameManager::OnRoomEvent(const RoomEvent& event) {
    if (event.code != SpawnOrder::InstantiateUnitEvent) return;
    auto order = SpawnOrder::Read(event);
    if (!order) return m_logger->Warning("Dropped a spawn order of player {}", event.sender);
    // CreateVehicle and CreateBotVehicle spawn nothing themselves; in this class a unit comes into
    // being only here.
    Container& services = BattleServices();
    services.Get<UnitSpawner>().SpawnUnit(std::move(*order));
}

}  // namespace Orv
