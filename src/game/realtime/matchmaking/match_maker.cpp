/*
 * Turns an opened matchmaking window into a map to load. Two routines start together: one reports
 * progress, the other looks through the known rooms once a second, falls back on a map chosen by
 * the clock, requests the map and leaves the room service. SelectRoom makes the same choice of
 * room for a map that is already fixed. Both paths draw a group through GetMatchmakingGroup, which
 * also replaces the stored bot chances, so these belong to the latest draw.
 */
#include "game/realtime/matchmaking/match_maker.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/rooms/room_client.h"
#include "game/contracts/clans/clan.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/game_data/vehicle_upgrades.h"
#include "game/contracts/messages/load_map_request_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/realtime/room_keys.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/foundation/logging/i_logger.h"
#include "game/realtime/matchmaking/group_draw.h"
#include "game/realtime/matchmaking/match_maker_update_message.h"
#include "game/realtime/matchmaking/room_choice.h"
#include "game/realtime/matchmaking/room_info_manager.h"
#include "game/realtime/players/local_player.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/ui_framework/core/kel_window_events.h"

namespace Orv {
namespace {

constexpr float kOpeningSeconds = 0.5f;
constexpr int kSecondsPerMap = 100;  ///< Players who find no room within one such span meet on the same map.

}  // namespace

void MatchMaker::Describe(Fields& fields) {
    fields.Optional("updateTime", m_updateTime);
    fields.Optional("maximumStartTime", m_maximumStartTime);
    fields.Optional("ignoreRoomsWithLifeTime", m_ignoreRoomsWithLifeTime);
    fields.Optional("debug", m_debug);
    fields.Optional("average", m_average);
}

void MatchMaker::Inject(Container& services) {
    m_serverClock = &services.Get<ServerClock>();
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_mainData, m_sceneManager, m_profile, m_ui);
    m_logger = &services.Get<ILogger>("matchmaker");
}

void MatchMaker::OnFirstFrame() {
    m_ui->AddSubscriber(*this);
    AddSubscriber(*m_ui);
}

void MatchMaker::Reaction(Message message, const Parameters& parameters) {
    if (message != Message::WindowOpened && message != Message::WindowClosed) return;
    // Both bags begin with the window.
    if (Unpack<WindowOpenedEvent>(parameters).window != KelWindow::MatchMaker) return;
    // Comes before the check for closing: closing cancels a search under way, and opening again
    // does not leave two of them running.
    StopAllRoutines();
    if (message == Message::WindowClosed) return;
    Start(ReportProgress());
    Start(Search());
}

Routine MatchMaker::ReportProgress() {
    const OrderedMap<UnitClass, int> players{{UnitClass::Light, 0}, {UnitClass::Medium, 0}, {UnitClass::Heavy, 0}};
    co_await Seconds(kOpeningSeconds);
    while (true) {
        Event(Message::MatchMakerUpdate, Pack(MatchMakerUpdateMessage{.players = players, .average = m_average}));
        co_await Seconds(m_updateTime);
    }
}

Routine MatchMaker::Search() {
    co_await Seconds(kOpeningSeconds);
    if (m_debug) m_logger->Log("{} begin start time!", Owner().Name());
    std::optional<int> found;
    // With 15 the steps run from 0 to 14, so there are up to 15 attempts a second apart; 0 would
    // go straight to the clock.
    for (int step = 0; static_cast<float>(step) < m_maximumStartTime; ++step) {
        found = FindSuitableMap();
        if (found) break;
        co_await Seconds(1);
    }
    const int mapId = found ? *found : MapByClock();
    if (m_debug) m_logger->Log("{} - Load Map: {}", Owner().Name(), mapId);
    Event(Message::LoadMapRequest, Pack(LoadMapRequestMessage{.type = MapType::Battle, .mapId = mapId}));
    Rooms().Disconnect();
}

std::optional<int> MatchMaker::FindSuitableMap() {
    // The group is drawn anew on each attempt, so a second try may look for rooms of another
    // group.
    RoomWish wish = WishFor(GetMatchmakingGroup(m_mainData->Group()));
    wish.outlives = m_ignoreRoomsWithLifeTime;
    m_logger->Log("SelectedGroup: {}", wish.group);

    const auto rooms = RoomInfoManager::AllRooms().Values();
    const RoomInfo* room = wish.ClanStrategy(rooms);
    if (!room) return std::nullopt;
    const int mapId = room->Property(RoomKey::kMap).Get<int>();
    RoomInfoManager::SelectedRooms().Set(mapId, room->name);
    return mapId;
}

int MatchMaker::MapByClock() const {
    const MapList maps = m_sceneManager->BattleMaps();
    // -1 stands for no map; returning here also keeps the modulo below from dividing by zero.
    if (maps.empty()) return -1;
    const double now = m_serverClock->CorrectedCurrentTimeStamp();
    // With 4 maps, times 1250 and 1299 both give 12 % 4 = 0, and 1300 gives 13 % 4 = 1.
    const std::size_t index = static_cast<std::size_t>(now / kSecondsPerMap) % maps.size();
    if (m_debug) m_logger->Log("{} Current Correct Time Stamp '{}'; Index '{}'", Owner().Name(), now, index);
    return maps[index]->ServerID();
}

// Returns the name of a listed room only. The result is empty outside the lobby, when nothing
// fits, and also when a new room has just been requested, since its name is not reported here.
std::string MatchMaker::SelectRoom(int mapId, bool createIfNeeded, int group) {
    if (!Rooms().InLobby()) return {};
    RoomWish wish = WishFor(GetMatchmakingGroup(group));
    wish.mapId = mapId;

    const auto rooms = RoomInfoManager::AllRooms().Values();
    if (const RoomInfo* room = wish.ClanStrategy(rooms)) return room->name;
    // Uses the drawn group, not the argument, so the new room is of the kind that the search
    // missed.
    if (createIfNeeded) CreateRoom(mapId, wish.group);
    return {};
}

bool MatchMaker::CreateRoom(int mapId, int selectedGroup) {
    return Rooms().CreateRoom(BattleRoomOptions(mapId, selectedGroup));
}

bool MatchMaker::CanJoin(const std::string& roomName) const {
    const RoomInfo* room = RoomInfoManager::AllRooms().Find(roomName);
    // Asks just whether the room is known, open and within the clan limit; group, mode, map and
    // free places are not compared.
    return room && room->isOpen && RoomWish{.clanId = ClanIdOf(*m_profile)}.IsRoomSuitable(*room);
}

int MatchMaker::GetMatchmakingGroup(int vehicleGroup) {
    PlayerStanding standing{m_profile->LevelCalculator().Level(), vehicleGroup, m_mainData->Group()};
    // Takes the highest battle count among these units; those without an upgrade record are passed
    // over, which can leave 0.
    for (int unitId : m_mainData->MaxLevelUnitID()) {
        if (const auto* upgrades = m_profile->VehiclesUpgrades().Find(unitId))
            standing.battles = std::max(standing.battles, upgrades->battlesCount);
    }
    GroupDraw draw = GroupDraw::For(standing, IGameData::Options());
    m_botChances = std::move(draw.botChances);
    return draw.group;
}

RoomWish MatchMaker::WishFor(int group) const {
    return {.group = group, .mode = IGameData::Mode(), .previousRoom = m_previousRoom, .clanId = ClanIdOf(*m_profile)};
}

}  // namespace Orv
