/*
 * Wires the structured log to the console, the crash reports and the engine's own log. An event
 * written to the main logger goes to the console sink and, if enabled, to the crash report sink,
 * each behind its own least level. A line from the engine arrives through the bridge, is marked by
 * the second logger and passed to the main one; the console sink drops it by that mark, while the
 * crash report sink takes it. Console output leaves through the bridge's PassOn.
 */
#include "game/foundation/logging/structured_log.h"

#include "engine/assets/checkout.h"
#include "engine/assets/fields.h"
#include "engine/core/log_context.h"
#include "engine/event_log/crash_report_sink.h"
#include "engine/inject/container.h"
#include "engine/scene/world.h"
#include "engine/window/device_info.h"
#include "engine/window/window.h"
#include "game/foundation/build_facts.h"
#include "game/foundation/launch_settings.h"
#include "game/foundation/logging/crash_contexts.h"
#include "game/foundation/logging/engine_console_sink.h"

namespace Tamric::Logger {
namespace {

using namespace Engine;

CrashReportOptions CrashOptions(const Window& window, const LoggerInstaller& settings, const std::filesystem::path& folder,
                                std::shared_ptr<UserInfoProvider> user) {
    // The machine's facts are detected once for the process and belong to no world.
    const DeviceInfo& device = DeviceInfo::Current();
    const Json contexts = Json::Object(
        {{"gpu", GpuContext(window)}, {"app", AppContext(device.machineIdentifier)}, {"os", OsContext(device.operatingSystem)}});
    // The separate key counts only in a debug build, and only when it is set; otherwise the common
    // key is used.
    const bool hasOwnKey = Orv::kIsDebugBuild && !settings.crashReportKeyDevBuild.empty();
    return {.file = folder / StructuredLog::kCrashReportFile,
            .clientKey = hasOwnKey ? settings.crashReportKeyDevBuild : settings.crashReportKey,
            .release = std::string(BuildVersion()),
            .environment = Orv::kIsDebugBuild ? "dev" : "prod",
            .attachStackTrace = true,
            .beforeSend = [contexts, user = std::move(user), &window](Json& report) {
                if (user->Id() > 0) report["user"]["Id"] = std::to_string(user->Id());
                report["contexts"] = contexts;
                // Must follow the assignment above, which replaces the whole object and would wipe
                // out the device.
                report["contexts"]["device"] = DeviceContext(DeviceFacts::Read(window));
            }};
}

EventLogger MakeLogger(World& world, const LoggerInstaller& settings, Log::Handler console, const std::filesystem::path& folder,
                       std::shared_ptr<UserInfoProvider> user) {
    // The clock is captured by reference, so the world must outlive every copy of this function.
    EventLogger root{.clock = [&clock = world.GetClock()] { return DateTime::Local(clock.Wall()); }};
    // Each sink is wrapped in a logger of its own to have its own threshold: by default the
    // console starts at Warning and the reports at Information.
    root.sinks.emplace_back(EventLogger{.minimumLevel = settings.consoleLevel, .sinks = {EngineConsoleSink(std::move(console))}});
    if (!settings.useCrashReports) return root;
    root.sinks.emplace_back(
        EventLogger{.minimumLevel = settings.crashReportLevel,
                    .enrichers = {[](LogEvent& event) { event.properties.Erase(kEngineLogProperty); }},
                    .sinks = {CrashReportSink(CrashOptions(world.Get<Window>(), settings, folder, std::move(user)))}});
    return root;
}

}  // namespace

void LoggerInstaller::Describe(Fields& fields) {
    fields.Optional("consoleLevel", consoleLevel);
    fields.Optional("useCrashReports", useCrashReports);
    fields.Optional("crashReportKey", crashReportKey);
    fields.Optional("crashReportKeyDevBuild", crashReportKeyDevBuild);
    fields.Optional("crashReportLevel", crashReportLevel);
}

void LoggerInstaller::InstallBindings(Container& services) const {
    // One provider is shared by the container and the log, so what the game sets on it shows up in
    // later reports. World and LaunchSettings are fetched at once and must be obtainable by now.
    const auto user = std::make_shared<UserInfoProvider>();
    services.Bind<UserInfoProvider>().ToInstance(user);
    services.Bind<StructuredLog>().ToInstance(
        std::make_shared<StructuredLog>(services.Get<World>(), *this, services.Get<Orv::LaunchSettings>().dataFolder, user));
}

// The members are built in the order of their declaration, and that order matters. The second
// logger refers to the first and copies its clock; the bridge comes last, when both can take a
// line, and is destroyed first. The console handler reaches the bridge through this, so nothing
// may be logged before construction ends, and the object must stay at its address.
StructuredLog::StructuredLog(World& world, const LoggerInstaller& settings, const std::filesystem::path& folder,
                             std::shared_ptr<UserInfoProvider> user)
    : m_logger(MakeLogger(
          world, settings, [this](LogLevel level, std::string_view text) { m_bridge.PassOn(level, text); }, folder,
          std::move(user))),
      m_engineLogger(EventLogger{.sinks = {std::cref(m_logger)}, .clock = m_logger.clock}.ForContext(
          std::string(kEngineLogProperty), Scalar(true))),
      m_bridge([this](LogLevel level, std::string_view text) { OnEngineLine(level, text); }) {}

void StructuredLog::OnEngineLine(LogLevel level, std::string_view text) const {
    switch (level) {
    case LogLevel::Info: return m_engineLogger.Write(Level::Information, text);
    case LogLevel::Warning: return m_engineLogger.Write(Level::Warning, text);
    case LogLevel::Error: return m_engineLogger.Write(Level::Error, text);
    case LogLevel::Exception: return OnEngineException(text);
    }
}

void StructuredLog::OnEngineException(std::string_view text) const {
    // The object whose code is running, which only the log's own scope knows.
    const Object* context = LogContext::Current();
    const std::string exception(text);
    // The most telling context wins: a component gives its scene and game object, any other object
    // its class name, and with no running object the message stands alone. In each case the
    // engine's text travels as the exception, not as the message.
    if (const auto* component = dynamic_cast<const Component*>(context)) {
        const SceneObject& object = component->Owner();
        m_engineLogger.Write(Level::Fatal, "Exception on scene {scene}, game object {objectContext}",
                             {Scalar(object.GetScene().Name()), Scalar(Described{object.Name()})}, exception);
    } else if (context) {
        m_engineLogger.Write(Level::Fatal, "Exception on object {objectContext}", {Scalar(Described{context->ClassName()})},
                             exception);
    } else {
        m_engineLogger.Write(Level::Fatal, "Exception", {}, exception);
    }
}

}  // namespace Tamric::Logger
