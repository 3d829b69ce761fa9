/*
 * Sends the shortcuts through one function that ties the context object to the line before the
 * engine writes it.
 */
#pragma once

#include "engine/core/log_context.h"
#include "game/foundation/prelude.h"

/// Shortcuts to the engine's log. The context is the object that a line is about.
namespace Orv::CL {

inline void Write(LogLevel level, std::string_view message, const Object* context) {
    // This must stay a named local: a temporary would be gone before the line is written.
    const LogContext about(context);
    Engine::Log::Write(level, message);
}

inline void Log(std::string_view message = {}, const Object* context = nullptr) {
    Write(LogLevel::Info, message, context);
}
inline void LogWarning(std::string_view message, const Object* context = nullptr) {
    Write(LogLevel::Warning, message, context);
}
inline void LogError(std::string_view message, const Object* context = nullptr) {
    Write(LogLevel::Error, message, context);
}

// Whatever follows the pattern is a format argument, so an object passed here does not become the
// context.
void LogFormat(std::string_view pattern, const auto&... arguments) {
    Log(Format(pattern, arguments...));
}
void LogErrorFormat(std::string_view pattern, const auto&... arguments) {
    LogError(Format(pattern, arguments...));
}

}  // namespace Orv::CL
