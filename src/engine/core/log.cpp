/*
 * Passes each log line to one replaceable handler and then to the listeners, all behind one
 * process-wide lock. Formatted lines and exceptions both end in `Write`, which keeps the lock
 * while it calls out, so a slow handler holds up the other writers.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Engine::Log {
namespace {

/// The handler and its lock, which is recursive because a handler may log.
struct Sink {
    std::recursive_mutex mutex;
    Handler handler = Print;
    std::vector<std::pair<int, Handler>> listeners;
    int lastListener = 0;
};

// Built on first use, so code that logs during static initialisation finds it ready.
Sink& TheSink() {
    static Sink sink;
    return sink;
}

}  // namespace

Handler SetHandler(Handler handler) {
    const std::scoped_lock lock(TheSink().mutex);
    // `Print` stands in for an empty handler, so `Write` can call the stored one untested.
    return std::exchange(TheSink().handler, handler ? std::move(handler) : Print);
}

void Print(LogLevel level, std::string_view text) {
    // Indexed by the level's value, so the order must match `LogLevel`.
    constexpr std::string_view kLabels[] = {"info", "warning", "error", "exception"};
    std::fputs(fmt::format("[{}] {}\n", kLabels[static_cast<int>(level)], text).c_str(), stderr);
}

int AddListener(Handler listener) {
    const std::scoped_lock lock(TheSink().mutex);
    // Numbers start at 1 and are not reused after a removal.
    TheSink().listeners.emplace_back(++TheSink().lastListener, std::move(listener));
    return TheSink().lastListener;
}

void RemoveListener(int number) {
    const std::scoped_lock lock(TheSink().mutex);
    std::erase_if(TheSink().listeners, [number](const auto& listener) { return listener.first == number; });
}

void Write(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(TheSink().mutex);
    TheSink().handler(level, text);
    // A listener may log, or remove itself, so it works on a copy.
    const auto listeners = TheSink().listeners;
    for (const auto& [number, listener] : listeners) listener(level, text);
}

void WriteFormatted(LogLevel level, fmt::string_view pattern, fmt::format_args arguments) {
    Write(level, fmt::vformat(pattern, arguments));
}
void Exception(const std::exception& exception) {
    Write(LogLevel::Exception, exception.what());
}

}  // namespace Engine::Log
