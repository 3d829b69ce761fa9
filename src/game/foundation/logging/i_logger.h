#pragma once

#include "game/foundation/bus/sender.h"

namespace Orv {

namespace Logger {

/// A channel's least level; a larger number is stricter.
ENUM(LogLevel, Verbose = 100, Log = 200, Warning = 300, Error = 400, Disable = 999);

}  // namespace Logger

/// One channel of the log: `m_logger = &services.Get<ILogger>("battle")`. A call takes a plain text, or a pattern and its
/// arguments, which a disabled level never formats. Either may follow the caller, whose description then heads the line.
class ILogger : public virtual Object {
public:
    virtual bool IsEnabled(Logger::LogLevel level) const = 0;
    bool IsVerboseEnabled() const { return IsEnabled(Logger::LogLevel::Verbose); }
    bool IsLogEnabled() const { return IsEnabled(Logger::LogLevel::Log); }
    bool IsWarningEnabled() const { return IsEnabled(Logger::LogLevel::Warning); }
    bool IsErrorEnabled() const { return IsEnabled(Logger::LogLevel::Error); }

    /// The pattern of a call, checked when it is compiled; without arguments, any text as it stands.
    template <class... Args>
    using Pattern = std::conditional_t<sizeof...(Args) == 0, fmt::string_view, fmt::format_string<const Args&...>>;

    template <class... Args>
    void Verbose(Pattern<Args...> pattern, const Args&... arguments) const {
        Emit(Logger::LogLevel::Verbose, nullptr, pattern, fmt::make_format_args(arguments...));
    }
    template <class... Args>
    void Verbose(const IDescribed& caller, Pattern<Args...> pattern, const Args&... arguments) const {
        Emit(Logger::LogLevel::Verbose, &caller, pattern, fmt::make_format_args(arguments...));
    }

    template <class... Args>
    void Log(Pattern<Args...> pattern, const Args&... arguments) const {
        Emit(Logger::LogLevel::Log, nullptr, pattern, fmt::make_format_args(arguments...));
    }
    template <class... Args>
    void Log(const IDescribed& caller, Pattern<Args...> pattern, const Args&... arguments) const {
        Emit(Logger::LogLevel::Log, &caller, pattern, fmt::make_format_args(arguments...));
    }

    template <class... Args>
    void Warning(Pattern<Args...> pattern, const Args&... arguments) const {
        Emit(Logger::LogLevel::Warning, nullptr, pattern, fmt::make_format_args(arguments...));
    }
    template <class... Args>
    void Warning(const IDescribed& caller, Pattern<Args...> pattern, const Args&... arguments) const {
        Emit(Logger::LogLevel::Warning, &caller, pattern, fmt::make_format_args(arguments...));
    }

    template <class... Args>
    void Error(Pattern<Args...> pattern, const Args&... arguments) const {
        Emit(Logger::LogLevel::Error, nullptr, pattern, fmt::make_format_args(arguments...));
    }
    template <class... Args>
    void Error(const IDescribed& caller, Pattern<Args...> pattern, const Args&... arguments) const {
        Emit(Logger::LogLevel::Error, &caller, pattern, fmt::make_format_args(arguments...));
    }

private:
    void Emit(Logger::LogLevel level, const IDescribed* caller, fmt::string_view pattern, fmt::format_args arguments) const;
};

}  // namespace Orv
