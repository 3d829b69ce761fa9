#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace Engine {

/// How grave a log line is, in rising order.
enum class LogLevel { Info, Warning, Error, Exception };

/// The process's log. Any thread may write; the handler is called on the writer's thread, for one line at a time.
namespace Log {

using Handler = std::function<void(LogLevel level, std::string_view text)>;

/// Returns the handler that it replaces, so that the new one can pass lines on and put it back. An empty one restores `Print`.
Handler SetHandler(Handler handler);
/// The default handler: writes to the standard error stream.
void Print(LogLevel level, std::string_view text);

/// A listener sees every line after the handler, whichever handler is set. Returns the number that removes it.
int AddListener(Handler listener);
void RemoveListener(int number);

void Write(LogLevel level, std::string_view text);
void WriteFormatted(LogLevel level, fmt::string_view pattern, fmt::format_args arguments);
void Exception(const std::exception& exception);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... arguments) {
    WriteFormatted(LogLevel::Info, pattern, fmt::make_format_args(arguments...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... arguments) {
    WriteFormatted(LogLevel::Warning, pattern, fmt::make_format_args(arguments...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... arguments) {
    WriteFormatted(LogLevel::Error, pattern, fmt::make_format_args(arguments...));
}

}  // namespace Log

/// Runs an action; what it throws is logged and goes no further.
template <class F>
void Guarded(F&& action) {
    try {
        std::forward<F>(action)();
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

}  // namespace Engine
