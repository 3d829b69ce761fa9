/*
 * Turns the game's analytics calls into lines of a local report, through a client that Init
 * creates. Until then events, profile changes, revenue, pauses and logged exceptions are dropped,
 * not queued. Labelled events are nested into JSON and end in ReportEventToMetrica, while funnel
 * steps also pass through the key-value store, so that one store reports a step once. Funnel step,
 * server profile id and level gather in one shared profile object, which is sent whole at a
 * change. The store has to be set before Init, because activation reads it.
 */
#include "game/social/analytics/app_metrica.h"

#include "engine/assets/fields.h"
#include "engine/core/crash_keeper.h"
#include "engine/core/crypto.h"
#include "engine/core/log_context.h"
#include "engine/core/text.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "engine/storage/key_value_store.h"
#include "engine/window/window.h"
#include "game/economy/bank/store_product.h"

namespace Orv {

using namespace Engine;

void LocalMetricaClient::Activate(const Json& configuration) {
    Write("activate", Json::Object({{"configuration", configuration}}));
}

void LocalMetricaClient::ResumeSession() {
    Write("resume", Json::Object());
}

void LocalMetricaClient::PauseSession() {
    Write("pause", Json::Object());
}

void LocalMetricaClient::ReportError(const std::string& condition, const std::string& stackTrace) {
    Write("error", Json::Object({{"condition", Json(condition)}, {"stackTrace", Json(stackTrace)}}));
}

// The line goes into the report at once. The counter only tells the next send how many events and
// revenues came since the last one; profile, error and session lines do not raise it.
void LocalMetricaClient::ReportEvent(const std::string& name, std::optional<Json> parameters) {
    Json fields = Json::Object({{"event", Json(name)}});
    if (parameters) fields["parameters"] = std::move(*parameters);
    Write("event", std::move(fields));
    ++m_buffered;
}

void LocalMetricaClient::ReportUserProfile(const Json& attributes) {
    Write("profile", Json::Object({{"attributes", attributes}}));
}

void LocalMetricaClient::ReportRevenue(const Json& revenue) {
    Write("revenue", revenue);
    ++m_buffered;
}

// Writes a count, not the events, which already have their own lines: two events and one revenue
// since the last send give 3, and a second call right after writes nothing.
void LocalMetricaClient::SendEventsBuffer() {
    if (m_buffered == 0) return;
    Write("send", Json::Object({{"events", Json(m_buffered)}}));
    m_buffered = 0;
}

// Answers before it returns, with a new random id on each call and never an error. The id stays
// the same between runs only because the caller stores it and then stops asking.
void LocalMetricaClient::RequestDeviceId(const std::function<void(const std::string&, std::optional<int>)>& answer) {
    answer(RandomToken(16), std::nullopt);
}

void AbstractMetrica::Settings::Describe(Fields& fields) {
    fields.Optional("apiKey", ApiKey);
    fields.Optional("exceptionsReporting", ExceptionsReporting);
    fields.Optional("handleFirstActivationAsUpdate", HandleFirstActivationAsUpdate);
    fields.Optional("sessionTimeoutSec", SessionTimeoutSec);
}

void AbstractMetrica::ReportEvent(AppmetricaEvent message, const std::string& first, const std::string& value) {
    ReportEventToMetrica(EnumName(message), Json::Object({{first, Json(value)}}));
}

void AbstractMetrica::ReportEvent(AppmetricaEvent message, const std::string& first, const std::string& second,
                                  const std::string& third, const std::string& value) {
    ReportEventToMetrica(EnumName(message), GetResWithThreeLevels(first, second, third, value));
}

void AbstractMetrica::ReportEvent(AppmetricaEvent message, const std::string& first, const std::string& second,
                                  const std::string& third, const std::string& fourth, const std::string& value) {
    ReportEventToMetrica(EnumName(message), GetResWithFourLevels(first, second, third, fourth, value));
}

Json AbstractMetrica::GetResWithThreeLevels(const std::string& first, const std::string& second, const std::string& third,
                                            const std::string& value) {
    return Json::Object({{first, Json::Object({{second, Json::Object({{third, Json(value)}})}})}});
}

// Wraps the first label around the three-level form: labels a, b, c, d with value v give {"a":
// {"b": {"c": {"d": "v"}}}}.
Json AbstractMetrica::GetResWithFourLevels(const std::string& first, const std::string& second, const std::string& third,
                                           const std::string& fourth, const std::string& value) {
    return Json::Object({{first, GetResWithThreeLevels(second, third, fourth, value)}});
}

// The bounds are tested in rising order, so each one relies on those before it having failed: 5 is
// still "Hello" and 6 is "BattleTutorial". Step 30 is named apart from the range that ends at 28.
std::string_view AbstractMetrica::GroupKey(AppmetricaTutorialEvent step) {
    const int number = static_cast<int>(step);
    if (number <= 5) return "Hello";
    if (number <= 14) return "BattleTutorial";
    if (number <= 20) return "GarageTutorial";
    if (number <= 24) return "FirstBattle";
    if (number <= 28 || number == 30) return "GarageTutorial_2";
    return "";
}

// The result is both the reported value and the key under which the store remembers the step, so a
// step that is renumbered or renamed counts as not yet reported.
std::string AbstractMetrica::StepKey(AppmetricaTutorialEvent step) {
    return fmt::format("{}.{}", static_cast<int>(step), EnumName(step));
}

void AppMetricaInstaller::InstallBindings(Container& services) const {
    // Binds a copy, so later changes to the installer's own settings do not reach the service.
    services.Bind<AbstractMetrica::Settings>().ToInstance(std::make_shared<AbstractMetrica::Settings>(settings));
    services.Bind<IAppMetrica>().ToNewComponent<AppMetricaMobile>().AtStart();
}

void AppMetricaMobile::Inject(Container& services) {
    if (auto* settings = services.TryGet<Settings>()) Construct(*settings);
    // A world without a window, as a test's, has no pauses to follow.
    m_window = services.Get<World>().Find<Window>();
    // A store given earlier through UseStorage is kept; the container's store only fills the gap.
    if (!m_store) m_store = services.TryGet<KeyValueStore>();
}

void AppMetricaMobile::OnCreated() {
    if (m_window) m_window->paused.Subscribe(*this, [this](bool isPaused) { OnApplicationPause(isPaused); });
}

void AppMetricaMobile::OnSwitchedOn() {
    m_logListener = Log::AddListener([this](LogLevel level, std::string_view text) { OnLogLine(level, text); });
}

void AppMetricaMobile::OnSwitchedOff() {
    // The handle is taken and reset to 0 in one step, so a listener that was removed is not
    // removed again by its old handle.
    Log::RemoveListener(std::exchange(m_logListener, 0));
}

void AppMetricaMobile::OnLogLine(LogLevel level, std::string_view text) {
    if (level == LogLevel::Exception && _metrica) _metrica->ReportError(std::string(text), Join(CallStack(), "\n"));
}

// Repeated notices of the same state write nothing. The status starts as not paused, which matches
// the resume that activation records, so a first notice of false is skipped too. A pause before
// Init is not remembered.
void AppMetricaMobile::OnApplicationPause(bool isPaused) {
    if (!_metrica || isPaused == _actualPauseStatus) return;
    _actualPauseStatus = isPaused;
    isPaused ? _metrica->PauseSession() : _metrica->ResumeSession();
}

// Call it before Init: the client gets its copy of the report when it is created, and a report set
// later does not reach it.
void AppMetricaMobile::UseStorage(KeyValueStore& store, AnalyticsReport report) {
    m_store = &store;
    m_report = std::move(report);
}

// A second call keeps the existing client, and its count of events, but runs the activation again.
void AppMetricaMobile::Init() {
    {
        std::scoped_lock lock(syncRoot);
        if (!_metrica) _metrica = std::make_unique<LocalMetricaClient>(m_report);
    }
    Activate();
}

void AppMetricaMobile::Activate() {
    // The key itself stays out of the report: only whether one is set.
    _metrica->Activate(Json::Object({{"apiKeySet", Json(!m_settings.ApiKey.empty())},
                                     {"sessionTimeout", Json(m_settings.SessionTimeoutSec)},
                                     {"logs", Json(false)},
                                     {"handleFirstActivationAsUpdate", Json(m_settings.HandleFirstActivationAsUpdate)},
                                     {"statisticsSending", Json(true)},
                                     {"locationTracking", Json(false)}}));
    if (m_settings.ExceptionsReporting) ReportKeptCrashes();
    userProfile = Json::Object();
    _metrica->ResumeSession();
    // A stored id means that no request is made. Otherwise the local client calls OnDeviceId from
    // inside this call.
    if (!m_store->HasKey(APPMETRICA_DEVICE_ID_PREFS_KEY))
        _metrica->RequestDeviceId(std::bind_front(&AppMetricaMobile::OnDeviceId, this));
}

void AppMetricaMobile::ReportKeptCrashes() {
    for (const KeptCrash& crash : CrashKeeper::Kept()) {
        _metrica->ReportError("Crash", fmt::format("Time: {0}\nText: {1}", crash.time, crash.text));
        // Deleted once it is handed to the client, so that the next activation does not report the
        // same crash again.
        CrashKeeper::Delete(crash);
    }
}

void AppMetricaMobile::OnDeviceId(const std::string& id, std::optional<int> error) {
    if (error) {
        static constexpr std::array kErrors{"UNKNOWN ERROR", "NETWORK ERROR", "INVALID RESPONSE"};
        // A negative code turns into a huge index, so it falls back to the first text just as one
        // past the end does: 1 gives "NETWORK ERROR", while -1 and 7 give "UNKNOWN ERROR". After
        // an error nothing is stored, and the next activation asks again.
        const auto index = static_cast<std::size_t>(*error);
        return Log::Warning("RequestAppMetricaDeviceID: {}", index < kErrors.size() ? kErrors[index] : kErrors[0]);
    }
    _appmetricaDeviceId = id;
    m_store->SetString(APPMETRICA_DEVICE_ID_PREFS_KEY, id);
}

void AppMetricaMobile::ReportEvent(AppmetricaEvent message, AppmetricaTutorialEvent step) {
    if (!_metrica) return;
    const std::string key = StepKey(step);
    if (m_store->HasKey(key)) return;
    // Marked before anything is sent, so a step that comes again, even in a later run with the
    // same store, returns above and changes neither the profile nor the report.
    m_store->SetInt(key, 1);
    userProfile["Tutorial"] = Json(key);
    _metrica->ReportUserProfile(userProfile);
    _metrica->ReportEvent(EnumName(message), Json::Object({{std::string(GroupKey(step)), Json(key)}}));
    _metrica->SendEventsBuffer();
}

void AppMetricaMobile::SetUserProfileID(const std::string& id) {
    if (!_metrica) return;
    userProfile["ServerProfileId"] = Json(id);
    _metrica->ReportUserProfile(userProfile);
}

void AppMetricaMobile::ReportUserProfileLevel(int level) {
    // The last level starts at 0, so a level of 0 is not reported until another level has been.
    if (!_metrica || level == _updatedLevel) return;
    _updatedLevel = level;
    userProfile["Level"] = Json(level);
    _metrica->ReportUserProfile(userProfile);
}

// The receipt is JSON within JSON: "Payload" has to be a string that itself parses to an object
// with both keys. A payload given directly as an object yields nothing.
std::optional<Json> AppMetricaMobile::ReadReceipt(std::string_view receipt) {
    const auto outer = Json::Parse(receipt);
    if (!outer || !(*outer)["Payload"].IsString()) return std::nullopt;
    auto payload = Json::Parse((*outer)["Payload"].AsString());
    if (!payload || !payload->Contains("json") || !payload->Contains("signature")) return std::nullopt;
    return payload;
}

void AppMetricaMobile::ReportRevenue(const StorePurchase& purchase) {
    if (!_metrica || purchase.receipt.empty()) return;
    const auto payload = ReadReceipt(purchase.receipt);
    if (!payload) return Log::Warning("broken receipt data!");
    // Parsed a second time because the transaction id lies beside the payload, not in it.
    // ReadReceipt has already parsed the same text, so the empty fallback is not expected here.
    const Json outer = Json::Parse(purchase.receipt).value_or(Json());
    const StoreProduct& product = purchase.product;
    // The receipt carries the payload's own data and signature, not their field names.
    _metrica->ReportRevenue(Json::Object({{"price", Json(product.price.ToDouble())},
                                          {"currency", Json(product.isoCurrencyCode)},
                                          {"quantity", Json(1)},
                                          {"productId", Json(product.id)},
                                          {"receipt", Json::Object({{"data", (*payload)["json"]},
                                                                    {"signature", (*payload)["signature"]},
                                                                    {"transactionId", outer["TransactionID"]}})}}));
    _metrica->SendEventsBuffer();
}

void AppMetricaMobile::ReportEventToMetrica(const std::string& name, const Json& parameters) {
    if (_metrica) _metrica->ReportEvent(name, parameters);
}

void AppMetricaMobile::ReportEventToMetrica(const std::string& name) {
    if (_metrica) _metrica->ReportEvent(name);
}

}  // namespace Orv
