#pragma once

#include "engine/core/log.h"
#include "game/foundation/logging/output_template_renderer.h"

namespace Tamric::Logger {

/// The property that marks an event as a copy of a line which the engine has printed already.
inline constexpr std::string_view kEngineLogProperty = "EngineLog";

/// Prints structured events through one of the engine's log handlers.
class EngineConsoleSink {
public:
    static constexpr std::string_view kDefaultTemplate =
        "[{Timestamp:HH:mm:ss.fff} {Level:u3}] [{SourceContext}] {Message:lj}{NewLine}{Exception}";

    explicit EngineConsoleSink(Engine::Log::Handler handler, std::string_view outputTemplate = kDefaultTemplate,
                               const ConsoleTheme& theme = ConsoleTheme::Code());

    void operator()(const LogEvent& event) const;

private:
    Engine::Log::Handler m_handler;
    OutputTemplateRenderer m_formatter;
};

}  // namespace Tamric::Logger
