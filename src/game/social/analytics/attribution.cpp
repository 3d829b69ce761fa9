/*
 * Records purchases, tutorials, levels and battles in a local report and posts the install's
 * conversion data to the game server. The service's Track methods end in TrackRichEvent, which
 * writes one log line and one report entry. Conversion data takes another path: OnCreated builds
 * it from a launch flag in the key-value store, and a later ProfileUpdated message makes
 * SendConversionData post it. Inject has to run before OnCreated, which uses the profile and the
 * store. UniversalAnaliticModule forwards three of the calls to whichever service the container
 * holds.
 */
#include "game/social/analytics/attribution.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/storage/key_value_store.h"
#include "game/contracts/profile/i_profile.h"
#include "game/server_link/http/manager.h"

namespace Orv {
namespace {

constexpr int kConversionTries = 2;  ///< One retry.
/// Set in the key-value store once the install has started: the local service's memory of having seen it.
constexpr auto kLaunchedKey = "attributionLaunched";

/// What the local service knows of an install: that nobody brought the player, and whether this is its first start.
std::string LocalConversionData(bool isFirstLaunch) {
    // The text is never empty, so the empty check in SendConversionData holds back a send just
    // until this has been stored. A first start gives `af_status` "Organic" and `is_first_launch`
    // true.
    return Json::Object({{"af_status", Json("Organic")}, {"is_first_launch", Json(isFirstLaunch)}}).Dump();
}

std::string Digits(Decimal price) {
    return price.ToString();
}

std::string Written(const IAppsFlyerImpl::EventValues& values) {
    std::string text;
    // The separator depends on the text so far, so the first pair gets none: a = 1 and b = 2 give
    // "a = 1, b = 2", and no pairs give an empty string.
    for (const auto& [key, value] : values) text += fmt::format("{}{} = {}", text.empty() ? "" : ", ", key, value);
    return text;
}

}  // namespace

// An empty key is an accepted setting: OnCreated reports whether there is one and goes on either
// way.
void AppsFlyerImpl::Describe(Fields& fields) {
    fields.Optional("devKey", APPSFLYER_DEVKEY);
    fields.Optional("appIdIOS", appIdIOS);
    fields.Optional("appIdAndroid", appIdAndroid);
    fields.Optional("appIdUWP", appIdUWP);
}

// Both may be missing, so each use of these pointers tests for null.
void AppsFlyerImpl::Inject(Container& services) {
    m_profile = services.TryGet<IProfile>();
    m_store = services.TryGet<Engine::KeyValueStore>();
}

void AppsFlyerImpl::OnCreated() {
    // Without a profile there is no ProfileUpdated to react to and the conversion data is not
    // posted, but events still reach the report.
    if (m_profile) m_profile->AddSubscriber(*this);
    // The key itself stays out of the report: only whether one is set.
    m_report.Write("attribution", "start",
                   Json::Object({{"devKeySet", Json(!APPSFLYER_DEVKEY.empty())}, {"appId", Json(GetAppIdForCurPlatform())}}));
    // Without a store nothing is remembered, so every start counts as the first.
    const bool isFirstLaunch = !m_store || m_store->GetInt(kLaunchedKey) == 0;
    // The first start reads 0 and writes 1; the next reads 1, so it is not a first launch and the
    // write is skipped.
    if (m_store && isFirstLaunch) {
        m_store->SetInt(kLaunchedKey, 1);
        m_store->Save();
    }
    // The local service answers at once through the same callback. An update that came earlier in
    // this method would find `conversionData` empty and send nothing.
    OnConversionDataReceived(LocalConversionData(isFirstLaunch));
}

// The profile was given a reference to this object in OnCreated, so the subscription must end
// before the object does.
void AppsFlyerImpl::OnDestroyed() {
    if (m_profile) m_profile->RemoveSubscriber(*this);
}

// Each profile update is another chance to send, which is also how a failed transfer gets tried
// again later. Nothing here clears `conversionData` after a success, so whether a further update
// sends again rests on SendConversionAllowed.
void AppsFlyerImpl::Reaction(Message message, const Parameters&) {
    if (message == Message::ProfileUpdated) SendConversionData();
}

// Keeps the latest answer and sends nothing itself; the next ProfileUpdated does that.
void AppsFlyerImpl::OnConversionDataReceived(const std::string& data) {
    Log::Info("Got convertion data: {}", data);
    conversionData = data;
}

// Leaves `conversionData` as it was, so an earlier answer can still be sent.
void AppsFlyerImpl::OnConversionDataFailed(const std::string& error) {
    Log::Info("Got convertion data fail! error: {}", error);
}

void AppsFlyerImpl::OnAppOpenAttribution(const std::string& result) {
    Log::Info("onAppOpenAttribution, validateResult: {}", result);
}

void AppsFlyerImpl::OnAppOpenAttributionFailure(const std::string& error) {
    Log::Info("onAppOpenAttributionFailure, error: {}", error);
}

void AppsFlyerImpl::SendConversionData() {
    // The null test must come first, as the next one uses the profile. An update that arrives
    // during a transfer is dropped, not queued.
    if (!m_profile || !m_profile->SendConversionAllowed() || isNetworkTransferInProgress || conversionData.empty()) return;
    const auto request = Http::Manager::CreateRequest("/appsflyer/conversion");
    request->AddField("conversionData", conversionData);
    Log::Info("Send conversion data to server...");
    // Set before the request starts, so that a handler that runs early is not overwritten. Both
    // handlers must clear it, or no later update could send.
    isNetworkTransferInProgress = true;
    const auto onSuccess = [this](const Http::Response&) {
        Log::Info("Send conversion data to server. SUCCESS");
        isNetworkTransferInProgress = false;
    };
    const auto onFailure = [this](const Http::Response& answer) {
        Log::Warning("Send conversion data to server. FAILED. {}", answer.Error());
        isNetworkTransferInProgress = false;
    };
    // The handlers capture a bare `this`, hence the WhileAlive wrapping: an answer may come after
    // the component is gone.
    Http::Manager::StartAsyncRequest(request, WhileAlive(*this, onSuccess), WhileAlive(*this, onFailure), kConversionTries);
}

void AppsFlyerImpl::TrackRichEvent(const std::string& eventName, const EventValues& eventValues) {
    Log::Info("TrackRichEvent, {};\neventValues = {}", eventName, Written(eventValues));
    Json values = Json::Object();
    // `values` starts as an object, so an event without parameters still writes an empty object.
    for (const auto& [key, value] : eventValues) values[key] = Json(value);
    m_report.Write("attribution", "event", Json::Object({{"event", Json(eventName)}, {"values", std::move(values)}}));
}

// The price is already text and goes under `af_revenue` unchanged, with no currency beside it.
void AppsFlyerImpl::TrackVipPurchase(const std::string& productCode, const std::string& price) {
    TrackRichEvent(AFInAppEventType::PURCHASE_VIP, {{AFInAppEventParameterName::REVENUE, price},
                                                    {AFInAppEventParameterName::CONTENT_TYPE, "VIP"},
                                                    {AFInAppEventParameterName::CONTENT_ID, productCode}});
}

// The price goes under `af_price`, so a sum over `af_revenue` leaves tank purchases out. The
// silver variant differs in the event name alone.
void AppsFlyerImpl::TrackGoldTankPurchase(const std::string& productId, const std::string& price) {
    TrackRichEvent(AFInAppEventType::PURCHASE_TANK_GOLD,
                   {{AFInAppEventParameterName::PRICE, price}, {AFInAppEventParameterName::CONTENT_ID, productId}});
}

void AppsFlyerImpl::TrackSilverTankPurchase(const std::string& productId, const std::string& price) {
    TrackRichEvent(AFInAppEventType::PURCHASE_TANK_SILVER,
                   {{AFInAppEventParameterName::PRICE, price}, {AFInAppEventParameterName::CONTENT_ID, productId}});
}

// The currency travels with the amount because the number alone does not tell it.
void AppsFlyerImpl::TrackPurchase(const std::string& productId, const std::string& isoCurrencyCode, Decimal price) {
    TrackRichEvent(AFInAppEventType::PURCHASE, {{AFInAppEventParameterName::REVENUE, Digits(price)},
                                                {AFInAppEventParameterName::CURRENCY, isoCurrencyCode},
                                                {AFInAppEventParameterName::CONTENT_ID, productId}});
}

// No money came in, so the amount is written as `af_price` and not as `af_revenue`, and `reason`
// tells failures apart.
void AppsFlyerImpl::TrackPurchaseFailed(const std::string& productId, const std::string& reason,
                                        const std::string& isoCurrencyCode, Decimal price) {
    TrackRichEvent(AFInAppEventType::PURCHASE_FAILED, {{AFInAppEventParameterName::PRICE, Digits(price)},
                                                       {AFInAppEventParameterName::CURRENCY, isoCurrencyCode},
                                                       {AFInAppEventParameterName::CONTENT_ID, productId},
                                                       {AFInAppEventParameterName::REASON, reason}});
}

void AppsFlyerImpl::TrackPurchaseDeclined(const std::string& productId, const std::string& isoCurrencyCode, Decimal price) {
    TrackRichEvent(AFInAppEventType::PURCHASE_DECLINED, {{AFInAppEventParameterName::PRICE, Digits(price)},
                                                         {AFInAppEventParameterName::CURRENCY, isoCurrencyCode},
                                                         {AFInAppEventParameterName::CONTENT_ID, productId}});
}

void AppsFlyerImpl::TrackBattleTutorStart(int playerId) {
    TrackRichEvent(AFInAppEventType::BATTLE_TUTOR_START, {{AFAnalyticsParameterName::PLAYER_ID, std::to_string(playerId)}});
}

void AppsFlyerImpl::TrackBattleTutorComplete(int playerId) {
    TrackRichEvent(AFInAppEventType::BATTLE_TUTOR_COMPLETE, {{AFAnalyticsParameterName::PLAYER_ID, std::to_string(playerId)}});
}

void AppsFlyerImpl::TrackHangarTutorComplere(int playerId) {
    TrackRichEvent(AFInAppEventType::HANGAR_TUTOR_COMPLETE, {{AFAnalyticsParameterName::PLAYER_ID, std::to_string(playerId)}});
}

void AppsFlyerImpl::TrackDailyBonus(int playerId) {
    TrackRichEvent(AFInAppEventType::GET_DAILY_BONUS, {{AFAnalyticsParameterName::PLAYER_ID, std::to_string(playerId)}});
}

// Numbers become text: player 42 reaching level 5 gives `player_id` "42" and `af_level` "5".
void AppsFlyerImpl::TrackLevelAchieved(int playerId, int level) {
    TrackRichEvent(AFInAppEventType::LEVEL_ACHIEVED, {{AFAnalyticsParameterName::PLAYER_ID, std::to_string(playerId)},
                                                      {AFInAppEventParameterName::LEVEL, std::to_string(level)}});
}

// The count is the caller's; nothing is added up here.
void AppsFlyerImpl::TrackBattleComplete(int playerId, int battleAmount) {
    TrackRichEvent(AFInAppEventType::BATTLE_COMPLETE, {{AFAnalyticsParameterName::PLAYER_ID, std::to_string(playerId)},
                                                       {AFInAppEventParameterName::QUANTITY, std::to_string(battleAmount)}});
}

// With no service in the container the pointer stays null and the calls below do nothing.
void UniversalAnaliticModule::Inject(Container& services) {
    m_appsFlyer = services.TryGet<IAppsFlyerImpl>();
}

void UniversalAnaliticModule::TrackVipPurchase(const std::string& productCode, const std::string& price) {
    if (m_appsFlyer) m_appsFlyer->TrackVipPurchase(productCode, price);
}

// The price stays a Decimal here; AppsFlyerImpl turns it into text.
void UniversalAnaliticModule::TrackPurchase(const std::string& id, const std::string& isoCurrencyCode, Decimal localizedPrice) {
    if (m_appsFlyer) m_appsFlyer->TrackPurchase(id, isoCurrencyCode, localizedPrice);
}

void UniversalAnaliticModule::TrackLevelAchieved(int playerId, int level) {
    if (m_appsFlyer) m_appsFlyer->TrackLevelAchieved(playerId, level);
}

}  // namespace Orv
