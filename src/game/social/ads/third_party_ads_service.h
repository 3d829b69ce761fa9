#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/contracts/social/i_third_party_ads.h"

namespace Orv {

class ILogger;
class IProfile;
class IRoutineManager;

/// A service that shows interstitial ads, at the places that its settings allow.
class ThirdPartyAdsService : public Component {
public:
    /// Where a service may show.
    struct AdsSettings {
        /// Starts from nowhere and adds the place of every key whose value is true.
        static AdsSettings Parse(const Json& settingsDict);

        AdsShowingMode showingMode = AdsShowingMode::Nowhere;
    };

    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    /// Nowhere, for one that was never set up.
    const AdsSettings& Settings() const { return m_settings; }
    bool IsSupportedOnCurrentPlatform() const;
    /// Takes what the service needs; false declines, and the manager leaves the service out.
    virtual bool Initialize(IProfile& profile, IRoutineManager* routineManager, ILogger* logger);
    virtual void Terminate() = 0;
    /// Ends, now or later, by calling `ClosingCallback()` with whether an ad was shown.
    virtual void Show() = 0;
    void Setup(AdsSettings settings) { m_settings = settings; }

    const std::string& ParsingKey() const { return m_parsingKey; }
    /// The callback of the current request until it has run; after that, one that does nothing.
    std::function<void(bool adShowed)> ClosingCallback() const;
    void SetClosingCallback(std::function<void(bool adShowed)> callback);

protected:
    IProfile* m_profile = nullptr;
    IRoutineManager* m_routineManager = nullptr;
    ILogger* m_logger = nullptr;

private:
    std::string m_parsingKey;  ///< The options key of this service's settings.
    std::vector<std::string> m_supportedPlatforms;
    std::string m_platform;  ///< The one that runs.
    /// Set once the current callback has run. Shared with the callback, which may outlive a replacement.
    std::shared_ptr<bool> m_closingCallbackUsed = std::make_shared<bool>(false);
    std::function<void(bool adShowed)> m_closingCallback;
    AdsSettings m_settings;
};

}  // namespace Orv
