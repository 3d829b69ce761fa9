/*
 * Holds what the interstitial services share: allowed places, supported platforms and a closing
 * callback that runs once for each request. A fresh callback is set before each Show, and the
 * service answers through ClosingCallback.
 */
#include "game/social/ads/third_party_ads_service.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "game/foundation/i_development_data.h"
#include "game/foundation/json/extract.h"

namespace Orv {
namespace {

constexpr std::pair<std::string_view, AdsShowingMode> kPlaces[] = {
    {"beforeBattle", AdsShowingMode::BeforeBattle},
    {"afterBattle", AdsShowingMode::AfterBattle},
    {"onQuit", AdsShowingMode::OnQuit},
};

}  // namespace

ThirdPartyAdsService::AdsSettings ThirdPartyAdsService::AdsSettings::Parse(const Json& settingsDict) {
    int mode = 0;
    for (const auto& [key, value] : settingsDict.Members()) {
        // A value that does not convert to bool counts as false, and an unknown key adds nothing:
        // beforeBattle true with onQuit false gives BeforeBattle alone.
        if (!Convert<bool>(value).value_or(false)) continue;
        for (const auto& [name, place] : kPlaces) {
            if (name == key) mode |= static_cast<int>(place);
        }
    }
    return {static_cast<AdsShowingMode>(mode)};
}

void ThirdPartyAdsService::Describe(Fields& fields) {
    fields.Required("parsingKey", m_parsingKey);
    fields.Optional("supportedPlatforms", m_supportedPlatforms);
}

void ThirdPartyAdsService::Inject(Container& services) {
    m_platform = services.Get<IDevelopmentData>().Platform();
}

bool ThirdPartyAdsService::IsSupportedOnCurrentPlatform() const {
    // An empty list supports no platform.
    return std::ranges::count(m_supportedPlatforms, m_platform) > 0;
}

bool ThirdPartyAdsService::Initialize(IProfile& profile, IRoutineManager* routineManager, ILogger* logger) {
    m_profile = &profile;
    m_routineManager = routineManager;
    m_logger = logger;
    return true;
}

std::function<void(bool adShowed)> ThirdPartyAdsService::ClosingCallback() const {
    if (*m_closingCallbackUsed || !m_closingCallback) return [](bool) {};
    return m_closingCallback;
}

void ThirdPartyAdsService::SetClosingCallback(std::function<void(bool adShowed)> callback) {
    // Each request gets its own flag, so a late answer to an earlier callback cannot use up this
    // one.
    m_closingCallbackUsed = std::make_shared<bool>(false);
    m_closingCallback = [used = m_closingCallbackUsed, callback = std::move(callback)](bool adShowed) {
        // Marked before the call, so a second answer is ignored even when it comes from within the
        // callback.
        if (std::exchange(*used, true)) return;
        callback(adShowed);
    };
}

}  // namespace Orv
