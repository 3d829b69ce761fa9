/*
 * Turns a channel's call into one line of the engine's log, provided that the channel admits its
 * level.
 */
#include "game/foundation/logging/i_logger.h"

namespace Orv {
namespace {

LogLevel EngineLevel(Logger::LogLevel level) {
    if (level == Logger::LogLevel::Error) return LogLevel::Error;
    return level == Logger::LogLevel::Warning ? LogLevel::Warning : LogLevel::Info;
}

}  // namespace

void ILogger::Emit(Logger::LogLevel level, const IDescribed* caller, fmt::string_view pattern, fmt::format_args arguments) const {
    if (!IsEnabled(level)) return;
    // Without arguments the text bypasses the formatter, so braces in it, as in "{x}", are kept
    // and cannot raise a format error.
    const std::string text = arguments.get(0) ? fmt::vformat(pattern, arguments) : std::string(pattern.begin(), pattern.end());
    Engine::Log::Write(EngineLevel(level), caller ? fmt::format("{0}: {1}", caller->Description(), text) : text);
}

}  // namespace Orv
