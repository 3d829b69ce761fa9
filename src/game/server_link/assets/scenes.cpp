/*
 * Decides which map should be open and swaps scenes to match. A map request stores its choice in
 * `m_mapToLoad`; the map loader window then starts `LoadMap`, which passes through `EnterBattle`
 * and the ad to `GoToLoadingScene`. A profile update comes there by way of `CheckHangar`. Both end
 * in `ChangeScene`, which takes the stored map or else the hangar, and `LoadSceneAsync` opens it
 * and announces it. No scene is loaded here until the server's data has narrowed the maps.
 */
#include "game/server_link/assets/scenes.h"

#include <algorithm>

#include "engine/catalog/catalog.h"
#include "engine/core/random.h"
#include "engine/inject/container.h"
#include "engine/rooms/room_client.h"
#include "engine/scene/world.h"
#include "game/contracts/battle/i_awards.h"
#include "game/contracts/battle/i_battle_statistics.h"
#include "game/contracts/game_data/i_game_data.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/messages/data_inited_message.h"
#include "game/contracts/messages/load_map_complete_message.h"
#include "game/contracts/messages/load_map_process_message.h"
#include "game/contracts/messages/load_map_request_message.h"
#include "game/contracts/profile/i_profile.h"
#include "game/contracts/realtime/i_match_maker.h"
#include "game/contracts/social/i_third_party_ads.h"
#include "game/contracts/ui_layer/i_ui.h"
#include "game/contracts/ui_layer/kel_window.h"
#include "game/contracts/ui_layer/page.h"
#include "game/foundation/bus/message_fields.h"
#include "game/foundation/events/dispatcher.h"
#include "game/foundation/logging/i_logger.h"
#include "game/server_link/assets/map_selection_appeared.h"
#include "game/ui_framework/core/kel_window_events.h"

namespace Orv {
namespace {

// Counts the first try too: after the third failure the load ends in a critical error.
constexpr int kLoadAttempts = 3;

}  // namespace

void Scenes::Inject(Container& services) {
    m_serverOptions = &services.Get<ServerOptions>();
    services.Fill(m_mainData, m_profile, m_matchMaker, m_ui, m_battleStatistics, m_awards, m_ads);
    m_logger = &services.Get<ILogger>("scenes");
    m_resources = &services.Get<Resources>();
    m_world = &services.Get<World>();
}

void Scenes::OnCreated() {
    m_maps = MapCatalogue(m_resources->LoadAll<IMapEntity>("Entities/Maps"));
}

void Scenes::OnFirstFrame() {
    m_ui->AddSubscriber(*this);
    m_profile->AddSubscriber(*this);
    m_matchMaker->AddSubscriber(*this);
    AddSubscriber(*m_ui);
    Start(AwaitServerMaps());
}

Routine Scenes::AwaitServerMaps() {
    co_await Until(IGameData::ServerDataReceived);
    // This also sets the flag that `ChangeScene` waits for, so changes asked for earlier go on
    // from here.
    m_maps.Narrow(m_serverOptions->mapsList);
}

void Scenes::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::ProfileUpdated: m_logger->Log("Profile updated"); return CheckHangar();
    case Message::DataInited:
        m_logger->Log("Data inited");
        if (!Unpack<DataInitedMessage>(parameters).isFirst) m_logger->Log("waitingForHangarReinit done");
        return;
    case Message::LoadMapRequest: {
        const auto request = Unpack<LoadMapRequestMessage>(parameters);
        // Only the choice is made here; loading starts when the map loader window appears. The
        // response goes out even when the choice is null.
        m_mapToLoad = ChooseMap(request.type, request.mapId);
        return Event(Message::LoadMapResponse, {m_mapToLoad});
    }
    case Message::WindowAppeared:
        if (Unpack<WindowAppearedMessage>(parameters).window == KelWindow::MapLoader) OnMapLoaderAppeared();
        return;
    default: return;
    }
}

std::shared_ptr<IMapEntity> Scenes::HangarMap() const {
    const bool isVip = m_profile->IsVip();
    const bool isNewYear = m_mainData->State().isNewYear;
    const bool isHalloween = m_mainData->State().isHalloween;
    const MapList hangars = m_maps.OfType(MapType::Hangar);
    for (const auto& map : hangars) {
        // All three flags must match. A VIP player at New Year gets null if there is one hangar
        // for VIPs and another for New Year but none for both.
        if (map->IsVip() == isVip && map->IsNewYear() == isNewYear && map->IsHalloween() == isHalloween) return map;
    }
    m_logger->Error("Can't find Hangar scene for current parameters VIP ({}) and NewYear ({}) and Halloween {}", Value(isVip),
                    Value(isNewYear), Value(isHalloween));
    return nullptr;
}

std::shared_ptr<IMapEntity> Scenes::GetRandomMap(MapType type) const {
    const MapList maps = m_maps.OfType(type);
    if (!maps.empty()) return Random::Logic().Pick(maps);
    m_logger->Error("MapType '{}' was not found!", type);
    return nullptr;
}

bool Scenes::EntityExists(int id) const {
    // Looks through the shipped maps, so it can be true for a map that the server has not enabled
    // and that `ChooseMap` will not find by id.
    return std::ranges::any_of(Maps(), [id](const auto& map) { return map->ServerID() == id; });
}

std::shared_ptr<IMapEntity> Scenes::ChooseMap(MapType type, int id) const {
    // An unfinished tutorial outranks both the type and the id that were asked for. Without a
    // tutorial map the normal choice below still applies.
    if (!m_profile->BattleTutorialCompleted()) {
        m_logger->Warning("Load tutor explicitly");
        if (const MapList tutorials = m_maps.OfType(MapType::Tutorial); !tutorials.empty()) return tutorials.front();
    }
    if (auto map = m_maps.ByID(id)) {
        m_logger->Verbose("Load map request {}", map->Name());
        return map;
    }
    // Reached when the id is not among the taken maps; the type then decides, and the result is
    // null if there are no maps of that type.
    auto map = GetRandomMap(type);
    if (map) m_logger->Verbose("Randomize map {}", map->Name());
    return map;
}

void Scenes::OnMapLoaderAppeared() {
    m_logger->Log("Window MapLoader appeared");
    if (!m_mapToLoad) return;
    m_logger->Log("Loading {}", m_mapToLoad->Name());
    Start(LoadMap());
}

Routine Scenes::LoadMap() {
    Event(Message::LoadMapProcess, Pack(LoadMapProcessMessage{.map = m_mapToLoad.get(), .progress = 0}));
    Event(Message::LoadMapProcess, Pack(LoadMapProcessMessage{.progress = 0.25f}));
    co_await NextFrame();
    EnterBattle();
    co_await NextFrame();
    Event(Message::LoadMapProcess, Pack(LoadMapProcessMessage{.progress = 0.5f}));
}

void Scenes::EnterBattle() {
    Dispatcher::Send(EventId::MapSelectionAppeared, MapSelectionAppeared{.isShown = false});
    // Set on each entry, so the first battle after the tutorial switches offline mode off again.
    Rooms().SetOfflineMode(!m_profile->BattleTutorialCompleted());
    m_battleStatistics->ResetBattleStats();
    // The scene change hangs on the ad's callback; nothing loads until that is called.
    m_ads->Show(AdsShowingMode::BeforeBattle, WhileAlive(*this, [this] { GoToLoadingScene(); }));
}

void Scenes::CheckHangar() {
    // Also guarantees that `m_currentMap` is not null for the log line below.
    if (!InHangar()) return;
    const auto required = HangarMap();
    // Comparing pointers is enough, since both come from the same shipped list. A null requirement
    // counts as a difference and leads `ChangeScene` to its critical error, unless a map has been
    // requested.
    if (required == m_currentMap) return;
    m_logger->Verbose("Request to reload current hangar, currentMap {}, required {}", m_currentMap->Name(),
                      required ? required->Name() : "");
    Event(Message::ChangingHangarMap);
    GoToLoadingScene();
}

void Scenes::GoToLoadingScene() {
    m_logger->Log("Go to Loading scene");
    Start(ChangeScene());
}

Routine Scenes::ChangeScene() {
    co_await Until([this] { return m_maps.IsNarrowed(); });
    // Read before the load, which replaces `m_currentMap`. Going from battle to hangar gives true
    // here, and `AnnounceChange` then sends the battle result.
    const bool wasInBattle = InBattle();
    const auto target = m_mapToLoad ? m_mapToLoad : HangarMap();
    if (!target) {
        m_logger->Error("MapType '{}' was not found!", MapType::Hangar);
        co_return IGameData::CriticalError("UI_MB_SceneLoadError");
    }
    // The change that is loading this map will report it.
    if (target == m_currentMap && !m_currentSceneHandle.IsDone()) co_return;
    // The right hangar is already open, so only the closing events are sent. A requested map is
    // loaded afresh even if it is the current one, and so is a hangar whose load failed.
    if (!m_mapToLoad && target == m_currentMap && !m_currentSceneHandle.Failure()) co_return AnnounceChange(wasInBattle);

    // A change that starts while this one waits takes its place; two would leave two maps open.
    m_load.Stop();
    m_load = Start(LoadSceneAsync(target, wasInBattle));
}

// The map is taken by value, so the routine keeps it alive across its waits even if `m_mapToLoad`
// changes.
Routine Scenes::LoadSceneAsync(std::shared_ptr<IMapEntity> map, bool wasInBattle) {
    m_currentSceneHandle.Release();
    // `BattleServer` raises this flag with its end report and lowers it on the answer, so the next
    // scene stays closed until the result is in. Until then `m_currentMap` is still the old map.
    co_await While([this] { return m_awards->IsWaitingForBattleEnd(); });
    m_currentMap = map;

    for (int attempt = 0; attempt < kLoadAttempts; ++attempt) {
        m_currentSceneHandle = m_world->Get<Catalog>().LoadScene(map->SceneReference());
        co_await m_currentSceneHandle;
        if (m_currentSceneHandle.Succeeded()) {
            OnSceneLoaded();
            co_return AnnounceChange(wasInBattle);
        }
        m_logger->Error("Can't load scene {}. {}", map->Name(), m_currentSceneHandle.Error());
        // Stays set through a later success. If the first try fails and the second works,
        // `OnSceneLoaded` still sees it and asks for the hangar page.
        m_reloadBecauseFail = true;
    }
    // Forgets the map that failed, so the next change heads for the hangar instead of trying it
    // again.
    m_mapToLoad = nullptr;
    IGameData::CriticalError("UI_MB_SceneLoadError");
}

void Scenes::OnSceneLoaded() {
    m_logger->Log("Load {}", m_currentMap->Name());
    // A different map requested during this load is kept for its own change.
    if (m_mapToLoad == m_currentMap) m_mapToLoad = nullptr;
    // Leaves `m_reloadBecauseFail` as it is in battle, so a failure on the way there is dealt with
    // once the player is back.
    if (InBattle()) return;
    Dispatcher::Send(EventId::AfterHangarInit);
    if (std::exchange(m_reloadBecauseFail, false)) Event(Message::LayoutRequest, {BKPage::Hangar});
}

void Scenes::AnnounceChange(bool wasInBattle) {
    // By now `m_currentMap` is the new map, so the first half tells where the player is and the
    // second where they came from.
    const bool isBackFromBattle = InHangar() && wasInBattle;
    Event(Message::LoadMapProcess, Pack(LoadMapProcessMessage{.progress = 1}));
    Event(Message::LoadMapComplete, Pack(LoadMapCompleteMessage{.map = m_currentMap.get(), .wasInBattle = wasInBattle}));
    if (isBackFromBattle) Event(Message::BattleResult);
}

}  // namespace Orv
