/*
 * Tries the services allowed at a place from front to back until one reports a shown ad, then runs
 * the caller's continuation. Show stores the continuation, points each candidate's callback at
 * ShowingCallback and starts the first; from there the callbacks drive the request until
 * RunClosing ends it. Services are initialised on the first frame, and a request before that goes
 * straight to its continuation.
 */
#include "game/social/ads/third_party_ads_manager.h"

#include "engine/assets/fields.h"
#include "engine/inject/container.h"
#include "engine/scene/scene_object.h"
#include "game/contracts/profile/i_profile.h"
#include "game/foundation/components/i_routine_manager.h"
#include "game/foundation/logging/i_logger.h"

namespace Orv {

void ThirdPartyAdsManager::Describe(Fields& fields) {
    fields.Optional("services", m_services);
}

void ThirdPartyAdsManager::Inject(Container& services) {
    services.Fill(m_profile);
    m_routineManager = services.TryGet<IRoutineManager>();
    m_logger = services.TryGet<ILogger>();
}

void ThirdPartyAdsManager::OnFirstFrame() {
    m_isStarted = true;
    std::erase_if(m_services, [&](const Handle<ThirdPartyAdsService>& service) {
        return !service || !service->Initialize(*m_profile, m_routineManager, m_logger);
    });
}

void ThirdPartyAdsManager::OnDestroyed() {
    for (const auto& service : m_services) {
        if (service) service->Terminate();
    }
    // A continuation still waiting is dropped, not run.
    m_closing.clear();
}

void ThirdPartyAdsManager::SetupService(const std::string& serviceName, const Json& settingsDict) {
    for (const auto& service : m_services) {
        if (service && service->ParsingKey() == serviceName)
            return service->Setup(ThirdPartyAdsService::AdsSettings::Parse(settingsDict));
    }
    Log::Warning("[ThirdPartyAdsManager] All referenced ThirdPartyAdsService doesn't match received settings key \"{}\"! Try to "
                 "assign proper parsing key for suitable ThirdPartyAdsService in ThirdPartyAdsManager or check incoming data.",
                 serviceName);
}

void ThirdPartyAdsManager::Show(AdsShowingMode targetPlace, std::function<void()> closingCallback) {
    if (!m_isStarted) return closingCallback();
    m_isShowing = true;
    // The order matters: IsShowing still answers true while the continuation runs.
    m_closing = {std::move(closingCallback), [this] { m_isShowing = false; }};
    if (!m_profile->BattleTutorialCompleted()) return RunClosing();

    m_showingServices.clear();
    for (const auto& service : m_services) {
        // Places are bit flags, so a service set up for both BeforeBattle and AfterBattle passes
        // for either.
        if (!service || (static_cast<int>(service->Settings().showingMode) & static_cast<int>(targetPlace)) == 0) continue;
        service->SetClosingCallback(WhileAlive(*this, [this](bool success) { ShowingCallback(success); }));
        m_showingServices.push_back(service);
    }
    if (m_showingServices.empty()) return RunClosing();
    m_showingServices.front()->Show();
}

void ThirdPartyAdsManager::ShowingCallback(bool success) {
    // Of three candidates, a first failure leaves two and shows the second; when the last one
    // fails, the request closes as after a success.
    if (!success && m_showingServices.size() > 1) {
        m_showingServices.erase(m_showingServices.begin());
        return m_showingServices.front()->Show();
    }
    RunClosing();
}

void ThirdPartyAdsManager::RunClosing() {
    // Emptied before the steps run, so another call finds nothing to repeat.
    for (const auto& step : std::exchange(m_closing, {})) step();
}

}  // namespace Orv
