#pragma once

#include <functional>
#include <mutex>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "game/contracts/social/i_app_metrica.h"
#include "game/social/analytics/analytics_report.h"

namespace Engine {
class KeyValueStore;
class Window;
}  // namespace Engine

namespace Orv {

/// The analytics client that this build has: it records what it would send in the report file. It answers the device id
/// request with an id of its own, made once per data folder.
class LocalMetricaClient {
public:
    explicit LocalMetricaClient(AnalyticsReport report) : m_report(std::move(report)) {}

    void Activate(const Engine::Json& configuration);
    void ResumeSession();
    void PauseSession();
    void ReportError(const std::string& condition, const std::string& stackTrace);
    void ReportEvent(const std::string& name, std::optional<Engine::Json> parameters = std::nullopt);
    void ReportUserProfile(const Engine::Json& attributes);
    void ReportRevenue(const Engine::Json& revenue);
    void SendEventsBuffer();
    /// The answer is an id, or an error from 0 (unknown), 1 (network) or 2 (invalid response).
    void RequestDeviceId(const std::function<void(const std::string& id, std::optional<int> error)>& answer);

    const AnalyticsReport& Report() const { return m_report; }

private:
    void Write(std::string_view kind, Engine::Json fields) const { m_report.Write("analytics", kind, std::move(fields)); }

    AnalyticsReport m_report;
    int m_buffered = 0;
};

/// What every analytics client shares: the forms of the nested labels.
class AbstractMetrica : public Component, public IAppMetrica {
public:
    static constexpr auto APPMETRICA_DEVICE_ID_PREFS_KEY = "appMetrica_device_id";

    /// The key and the switches that a client is set up with.
    struct Settings final : Engine::Asset {
        void Describe(Fields& fields) override;

        /// Empty: there is no outside service, and the local client records.
        std::string ApiKey;
        bool ExceptionsReporting = true;
        bool HandleFirstActivationAsUpdate = false;
        int SessionTimeoutSec = 10;
    };

    void Construct(const Settings& settings) { m_settings = settings; }

    using IAppMetrica::ReportEvent;
    void ReportEvent(AppmetricaEvent message) override { ReportEventToMetrica(EnumName(message)); }
    void ReportEvent(AppmetricaEvent message, const std::string& first, const std::string& value) override;
    void ReportEvent(AppmetricaEvent message, const std::string& first, const std::string& second, const std::string& third,
                     const std::string& value) override;
    void ReportEvent(AppmetricaEvent message, const std::string& first, const std::string& second, const std::string& third,
                     const std::string& fourth, const std::string& value) override;

    static Engine::Json GetResWithThreeLevels(const std::string& first, const std::string& second, const std::string& third,
                                              const std::string& value);
    static Engine::Json GetResWithFourLevels(const std::string& first, const std::string& second, const std::string& third,
                                             const std::string& fourth, const std::string& value);
    /// The parameter key of a funnel step.
    static std::string_view GroupKey(AppmetricaTutorialEvent step);
    /// Its number, a point and its name.
    static std::string StepKey(AppmetricaTutorialEvent step);

protected:
    virtual void ReportEventToMetrica(const std::string& name, const Engine::Json& parameters) = 0;
    virtual void ReportEventToMetrica(const std::string& name) = 0;

    Settings m_settings;
};

/// The one analytics service of the game.
class AppMetricaMobile final : public AbstractMetrica {
public:
    void Inject(Container& services) override;

    void Init() override;
    std::string AppmetricaDeviceId() const override { return _appmetricaDeviceId; }
    using AbstractMetrica::ReportEvent;
    void ReportEvent(AppmetricaEvent message, AppmetricaTutorialEvent step) override;
    void SetUserProfileID(const std::string& id) override;
    void ReportUserProfileLevel(int level) override;
    void ReportRevenue(const StorePurchase& purchase) override;

    /// Tests write elsewhere; the game uses the data folder's report and key-value store.
    void UseStorage(Engine::KeyValueStore& store, AnalyticsReport report);
    /// The application has gone to the background, or come back.
    void OnApplicationPause(bool isPaused);

    /// The receipt's payload when it has both "json" and "signature".
    static std::optional<Engine::Json> ReadReceipt(std::string_view receipt);

private:
    void OnCreated() override;
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void ReportEventToMetrica(const std::string& name, const Engine::Json& parameters) override;
    void ReportEventToMetrica(const std::string& name) override;
    void Activate();
    void ReportKeptCrashes();
    void OnLogLine(Engine::LogLevel level, std::string_view text);
    void OnDeviceId(const std::string& id, std::optional<int> error);

    bool _actualPauseStatus = false;
    int _updatedLevel = 0;
    int m_logListener = 0;
    std::string _appmetricaDeviceId;
    std::unique_ptr<LocalMetricaClient> _metrica;
    std::mutex syncRoot;
    Engine::Json userProfile = Engine::Json::Object();
    Engine::KeyValueStore* m_store = nullptr;  ///< Keeps which funnel steps this device has reported.
    AnalyticsReport m_report;
    Engine::Window* m_window = nullptr;
};

/// Binds the analytics settings and the service, which starts with the game.
struct AppMetricaInstaller final : Engine::Asset {
    void Describe(Fields& fields) override { settings.Describe(fields); }
    void InstallBindings(Container& services) const;

    AbstractMetrica::Settings settings;
};

}  // namespace Orv
