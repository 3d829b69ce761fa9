#pragma once

#include <functional>

#include "engine/event_log/log_event.h"

namespace Engine::EventLog {

/// Drops the events below its level, lets its enrichers change the others and hands them to its sinks. A logger is a sink itself.
struct EventLogger {
    Level minimumLevel = Level::Verbose;
    std::vector<std::function<void(LogEvent&)>> enrichers;
    std::vector<std::function<void(const LogEvent&)>> sinks;
    std::function<DateTime()> clock;

    /// A copy that adds a property to every event.
    EventLogger ForContext(std::string name, PropertyValue value) const;

    /// The values go to the placeholders in order.
    void Write(Level level, std::string_view message, std::vector<PropertyValue> values = {},
               std::optional<std::string> exception = {}) const;
    void operator()(LogEvent event) const;
};

}  // namespace Engine::EventLog
