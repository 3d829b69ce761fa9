#pragma once

#include "game/contracts/social/i_apps_flyer_impl.h"
#include "game/contracts/social/i_universal_analitic_module.h"
#include "game/foundation/bus/mono_sender_base.h"
#include "game/social/analytics/analytics_report.h"

namespace Engine {
class KeyValueStore;
}

namespace Orv {

class IProfile;

/// Event and parameter names of the attribution service.
struct AFInAppEventType {
    static constexpr auto LEVEL_ACHIEVED = "af_level_achieved";
    static constexpr auto PURCHASE = "af_purchase";
    static constexpr auto PURCHASE_VIP = "af_purchase_vip";
    static constexpr auto PURCHASE_FAILED = "purchase_failed";
    static constexpr auto PURCHASE_DECLINED = "purchase_declined";
    static constexpr auto PURCHASE_TANK_GOLD = "purchase_tank_gold";
    static constexpr auto PURCHASE_TANK_SILVER = "purchase_tank_silver";
    static constexpr auto BATTLE_TUTOR_START = "battle_tutor_start";
    static constexpr auto BATTLE_TUTOR_COMPLETE = "battle_tutor_complete";
    static constexpr auto HANGAR_TUTOR_COMPLETE = "hangar_tutor_complete";
    static constexpr auto BATTLE_COMPLETE = "battle_complete";
    static constexpr auto GET_DAILY_BONUS = "get_daily_bonus";
};

/// The names of the parameters of our own events.
struct AFAnalyticsParameterName {
    static constexpr auto PLAYER_ID = "player_id";
};

/// The names of the parameters of purchase events.
struct AFInAppEventParameterName {
    static constexpr auto REVENUE = "af_revenue";
    static constexpr auto PRICE = "af_price";
    static constexpr auto LEVEL = "af_level";
    static constexpr auto CONTENT_TYPE = "af_content_type";
    static constexpr auto CONTENT_ID = "af_content_id";
    static constexpr auto CURRENCY = "af_currency";
    static constexpr auto QUANTITY = "af_quantity";
    static constexpr auto REASON = "reason";
};

/// The attribution service. Its client is local: what it would send goes to the report file.
class AppsFlyerImpl final : public Component, public virtual ISubscriber, public IAppsFlyerImpl {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void Reaction(Message message, const Parameters& parameters) override;

    void TrackVipPurchase(const std::string& productCode, const std::string& price) override;
    void TrackGoldTankPurchase(const std::string& productId, const std::string& price) override;
    void TrackSilverTankPurchase(const std::string& productId, const std::string& price) override;
    void TrackPurchase(const std::string& productId, const std::string& isoCurrencyCode, Decimal price) override;
    void TrackPurchaseFailed(const std::string& productId, const std::string& reason, const std::string& isoCurrencyCode,
                             Decimal price) override;
    void TrackPurchaseDeclined(const std::string& productId, const std::string& isoCurrencyCode, Decimal price) override;
    void TrackBattleTutorStart(int playerId) override;
    void TrackBattleTutorComplete(int playerId) override;
    void TrackHangarTutorComplere(int playerId) override;
    void TrackDailyBonus(int playerId) override;
    void TrackLevelAchieved(int playerId, int level) override;
    void TrackBattleComplete(int playerId, int battleAmount) override;
    void TrackRichEvent(const std::string& eventName, const EventValues& eventValues) override;

    /// The store id of this platform.
    const std::string& GetAppIdForCurPlatform() const { return appIdAndroid; }

    void UseReport(AnalyticsReport report) { m_report = std::move(report); }

    /// The service's answers about the install.
    void OnConversionDataReceived(const std::string& data);
    void OnConversionDataFailed(const std::string& error);
    void OnAppOpenAttribution(const std::string& result);
    void OnAppOpenAttributionFailure(const std::string& error);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void SendConversionData();

    /// Empty: there is no outside service, and the local client records.
    std::string APPSFLYER_DEVKEY;
    std::string appIdIOS;
    std::string appIdAndroid;
    std::string appIdUWP;
    IProfile* m_profile = nullptr;
    /// Remembers that the install has started before; absent, every start is the first.
    Engine::KeyValueStore* m_store = nullptr;
    AnalyticsReport m_report;
    bool isNetworkTransferInProgress = false;
    std::string conversionData;
};

/// Passes purchase and level milestones on to the attribution service, when there is one.
class UniversalAnaliticModule final : public MonoSenderBase, public virtual ISubscriber, public IUniversalAnaliticModule {
public:
    void Inject(Container& services) override;
    void Reaction(Message, const Parameters&) override {}

    void TrackVipPurchase(const std::string& productCode, const std::string& price) override;
    void TrackPurchase(const std::string& id, const std::string& isoCurrencyCode, Decimal localizedPrice) override;
    void TrackLevelAchieved(int playerId, int level) override;

private:
    IAppsFlyerImpl* m_appsFlyer = nullptr;
};

}  // namespace Orv
