/*
 * Formats each structured event by its template and hands the text to an engine log handler,
 * followed by the event's exception, if any, as a line of its own.
 */
#include "game/foundation/logging/engine_console_sink.h"

namespace Tamric::Logger {
namespace {

Engine::LogLevel EngineLevel(Level level) {
    if (level >= Level::Error) return Engine::LogLevel::Error;
    return level == Level::Warning ? Engine::LogLevel::Warning : Engine::LogLevel::Info;
}

}  // namespace

EngineConsoleSink::EngineConsoleSink(Engine::Log::Handler handler, std::string_view outputTemplate, const ConsoleTheme& theme)
    : m_handler(std::move(handler)), m_formatter(theme, outputTemplate) {}

void EngineConsoleSink::operator()(const LogEvent& event) const {
    // The engine has already printed this line itself; without the check it would appear twice.
    if (event.properties.Contains(kEngineLogProperty)) return;
    m_handler(EngineLevel(event.level), m_formatter.Format(event));
    if (event.exception) m_handler(Engine::LogLevel::Exception, *event.exception);
}

}  // namespace Tamric::Logger
