#pragma once

#include <filesystem>

#include "engine/assets/asset.h"
#include "engine/event_log/event_logger.h"
#include "game/foundation/logging/chained_log_handler.h"
#include "game/foundation/logging/user_info_provider.h"

namespace Engine {
class World;
}

namespace Tamric::Logger {

/// The settings of the structured log, which it installs.
struct LoggerInstaller final : Engine::Asset {
    void Describe(Engine::Fields& fields) override;

    /// Binds `StructuredLog` and `UserInfoProvider`.
    void InstallBindings(Engine::Container& services) const;

    Engine::EventLog::Level consoleLevel = Engine::EventLog::Level::Warning;
    bool useCrashReports = false;
    std::string crashReportKey;
    std::string crashReportKeyDevBuild;
    Engine::EventLog::Level crashReportLevel = Engine::EventLog::Level::Information;
};

/// The game's structured logger. While it exists, each line of the engine's log becomes one of its events too.
class StructuredLog final : public virtual Engine::Object {
public:
    static constexpr auto kCrashReportFile = "crash-reports.jsonl";

    /// Stamps its events by the world's clock, and describes the world's window in a crash report.
    StructuredLog(Engine::World& world, const LoggerInstaller& settings, const std::filesystem::path& folder,
                  std::shared_ptr<UserInfoProvider> user);

    const Engine::EventLog::EventLogger& Logger() const { return m_logger; }

private:
    void OnEngineLine(Engine::LogLevel level, std::string_view text) const;
    void OnEngineException(std::string_view text) const;

    Engine::EventLog::EventLogger m_logger;
    Engine::EventLog::EventLogger m_engineLogger;  ///< Marks its events as lines that the engine has printed.
    Orv::ChainedLogHandler m_bridge;
};

}  // namespace Tamric::Logger
