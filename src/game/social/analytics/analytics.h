#pragma once

#include <optional>

#include "game/contracts/game_data/i_map_entity.h"
#include "game/contracts/profile/money.h"
#include "game/contracts/social/i_analytics.h"
#include "game/contracts/social/i_app_metrica.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/foundation/events/event_info.h"

namespace Orv {

struct ConsumablesTrade;
struct ModulePurchase;

class IAssetBundlesLoader;
class IBank;
class IMainData;
class IMatchMaker;
class IProfile;
class ISceneManager;
class IServerList;
class IStore;
class IUI;
struct StorePurchase;

/// Turns what the game does into analytics events: the first-run funnel, purchases, sales, research, upgrades and boosts,
/// consumables, the level and money purchases as revenue.
class Analytics final : public MonoSenderBase, public IAnalytics {
public:
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    void BattleTutorialComplete() override;
    /// One `UniversalAnalyticEvent` of the stores, the awards or a unit.
    void OnUniversalEvent(const EventInfo_U& info);

    /// Prices as the service reads them: one decimal place.
    static std::string Price(Decimal amount);

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;

    void OnLayoutRequest(const Parameters& parameters);
    void OnQuitToHangar();
    void OnStoreCallBack(const Parameters& parameters);
    void OnSlotBought();
    void OnMatchMakerOpened();
    void OnBattleStart();
    void OnBattleEnd();
    void OnPurchased(const StorePurchase& purchase);

    void Step(AppmetricaTutorialEvent step) { m_appMetrica->ReportEvent(AppmetricaEvent::Tutorial, step); }
    bool IsOnMap(MapType type) const;
    std::string Level() const;
    std::string UnitLabel(int unitId) const;
    void ReportModule(AppmetricaEvent event, const ModulePurchase& purchase);
    void ReportTrade(const ConsumablesTrade& trade);

    std::optional<CurrencyValue> boostCurrency;
    std::optional<Currency> sellVehicleCurrency;
    /// The first-battle handlers report once, on a battle map; the dispatcher keeps calling them after that.
    bool m_isBattleStartHeard = false;
    bool m_isBattleEndHeard = false;

    IUI* m_ui = nullptr;
    IProfile* m_profile = nullptr;
    IServerList* m_serverList = nullptr;
    IAssetBundlesLoader* m_bundleLoader = nullptr;
    ISceneManager* m_sceneManager = nullptr;
    IMatchMaker* m_matchMaker = nullptr;
    IBank* m_bank = nullptr;
    IStore* m_store = nullptr;
    IMainData* m_mainData = nullptr;
    IAppMetrica* m_appMetrica = nullptr;
    ISender* m_everybody = nullptr;  ///< The channel for everybody, on which what no other sender carries comes.
};

}  // namespace Orv
