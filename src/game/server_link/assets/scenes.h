#pragma once

#include "engine/catalog/load_handle.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/server_link/assets/map_catalogue.h"

namespace Engine {
class Resources;
class World;
}  // namespace Engine

namespace Orv {

struct ServerOptions;

class IAwards;
class IBattleStatistics;
class ILogger;
class IMainData;
class IMatchMaker;
class IProfile;
class IThirdPartyAds;
class IUI;

/// The scene manager. One map's scene is open at a time, beside the scene that the game started with.
class Scenes final : public MonoSenderBase, public ISceneManager {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    std::shared_ptr<IMapEntity> CurrentMap() const override { return m_currentMap; }
    bool InBattle() const override { return m_currentMap && m_currentMap->IsBattle(); }
    bool InHangar() const { return m_currentMap && m_currentMap->IsHangar(); }
    std::shared_ptr<IMapEntity> HangarMap() const override;
    const MapList& Maps() const override { return m_maps.Shipped(); }
    MapList BattleMaps() const override { return m_maps.OfType(MapType::Battle); }
    void GoToLoadingScene() override;

    /// Null, with an error in the log, when there is none of that type.
    std::shared_ptr<IMapEntity> GetRandomMap(MapType type) const;
    bool EntityExists(int id) const;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    Routine AwaitServerMaps();
    std::shared_ptr<IMapEntity> ChooseMap(MapType type, int id) const;
    void OnMapLoaderAppeared();
    Routine LoadMap();
    void EnterBattle();
    void CheckHangar();

    Routine ChangeScene();
    Routine LoadSceneAsync(std::shared_ptr<IMapEntity> map, bool wasInBattle);
    void OnSceneLoaded();
    void AnnounceChange(bool wasInBattle);

    MapCatalogue m_maps;
    std::shared_ptr<IMapEntity> m_currentMap;
    std::shared_ptr<IMapEntity> m_mapToLoad;  ///< From its request until its scene has loaded.
    LoadHandle m_currentSceneHandle;
    RoutineHandle m_load;
    bool m_reloadBecauseFail = false;  ///< A load has failed since the hangar was last shown.

    IMainData* m_mainData = nullptr;
    IProfile* m_profile = nullptr;
    IMatchMaker* m_matchMaker = nullptr;
    IUI* m_ui = nullptr;
    IBattleStatistics* m_battleStatistics = nullptr;
    IAwards* m_awards = nullptr;
    IThirdPartyAds* m_ads = nullptr;
    ILogger* m_logger = nullptr;
    Engine::Resources* m_resources = nullptr;
    Engine::World* m_world = nullptr;
    const ServerOptions* m_serverOptions = nullptr;
};

}  // namespace Orv
