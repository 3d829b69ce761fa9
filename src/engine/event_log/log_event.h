#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/decimal.h"
#include "engine/core/enum.h"
#include "engine/core/ordered_map.h"
#include "engine/event_log/message_template.h"

/// A structured log: events with a level, a message template and named values, sent through a tree of loggers to sinks.
namespace Engine::EventLog {

/// How grave an event is, in rising order.
ENUM(Level, Verbose, Debug, Information, Warning, Error, Fatal);

std::string_view LevelName(Level level);

/// Any other object, as its text.
struct Described {
    std::string text;
};

using Scalar = std::variant<std::monostate, std::string, std::int64_t, double, Decimal, bool, char32_t, DateTime, Described>;

/// The scalar's own text, without quotes. `format` is a number or date pattern.
std::string ScalarText(const Scalar& scalar, std::string_view format = {});

struct PropertyValue;
using Properties = OrderedMap<std::string, PropertyValue>;

/// Values in order.
struct Sequence {
    std::vector<PropertyValue> elements;
};

/// Named members, and the name of their type if it is known.
struct Structure {
    Properties members;
    std::string typeTag;
};

/// Values by scalar keys.
struct Dictionary {
    std::vector<std::pair<Scalar, PropertyValue>> entries;
};

/// A value that an event carries.
struct PropertyValue {
    std::variant<Scalar, Sequence, Structure, Dictionary> data;

    PropertyValue() = default;
    template <class T>
        requires(!std::is_same_v<T, PropertyValue>)
    PropertyValue(T value) : data(std::move(value)) {}

    /// Null unless this is a scalar that holds text.
    const std::string* Text() const { return std::get_if<std::string>(std::get_if<Scalar>(&data)); }
};

/// One entry of the log.
struct LogEvent {
    DateTime timestamp;
    Level level = Level::Information;
    MessageTemplate message;
    Properties properties;
    std::optional<std::string> exception;  ///< Its full text; lines of the call stack begin with three blanks.
};

}  // namespace Engine::EventLog
