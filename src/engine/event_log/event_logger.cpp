/*
 * Makes events from a level, a message and values, and passes them through enrichers to sinks.
 * Write ends in the call operator, which is also the way in when this logger is another one's
 * sink.
 */
#include "engine/event_log/event_logger.h"

namespace Engine::EventLog {

EventLogger EventLogger::ForContext(std::string name, PropertyValue value) const {
    EventLogger narrowed = *this;
    // TryAdd leaves a name that is already there, so values from the message and from outer
    // contexts win.
    narrowed.enrichers.emplace_back(
        [name = std::move(name), value = std::move(value)](LogEvent& event) { event.properties.TryAdd(name, value); });
    return narrowed;
}

void EventLogger::Write(Level level, std::string_view message, std::vector<PropertyValue> values,
                        std::optional<std::string> exception) const {
    LogEvent event{.timestamp = clock ? clock() : DateTime(),
                   .level = level,
                   .message = MessageTemplate(message),
                   .exception = std::move(exception)};
    auto value = values.begin();
    for (const Token& token : event.message.Tokens()) {
        // "{A} {B}" with one value sets only A; values beyond the last placeholder are dropped.
        if (token.IsPlaceholder() && value != values.end()) event.properties.Set(token.name, std::move(*value++));
    }
    (*this)(std::move(event));
}

void EventLogger::operator()(LogEvent event) const {
    if (event.level < minimumLevel) return;
    for (const auto& enrich : enrichers) enrich(event);
    for (const auto& sink : sinks) sink(event);
}

}  // namespace Engine::EventLog
