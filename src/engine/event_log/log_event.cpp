/*
 * Turns levels and scalars into text. The type that the variant holds picks the overload of the
 * writer, and a format, which may be empty, goes to dates and numbers.
 */
#include "engine/event_log/log_event.h"

#include <cmath>

#include "engine/core/text.h"

namespace Engine::EventLog {
namespace {

/// Gives each kind of scalar its text.
struct ScalarWriter {
    std::string_view format;

    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(char32_t character) const { return ToUtf8({&character, 1}); }
    std::string operator()(const Described& object) const { return object.text; }
    std::string operator()(const DateTime& time) const { return format.empty() ? time.ToString() : time.ToString(format); }
    std::string operator()(const auto& value) const { return FormatNumber(value, format); }
    // Chosen over the generic overload for a double, since a plain function beats a template. NaN
    // and the infinities ignore the format.
    std::string operator()(double number) const {
        if (std::isnan(number)) return "NaN";
        if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
        return FormatNumber(number, format);
    }
};

}  // namespace

std::string_view LevelName(Level level) {
    // The value serves as the index, which needs levels that count up from 0 without gaps: Warning
    // is 3.
    return EnumInfoOf(level).Entries().at(static_cast<std::size_t>(level)).name;
}

std::string ScalarText(const Scalar& scalar, std::string_view format) {
    return std::visit(ScalarWriter{format}, scalar);
}

}  // namespace Engine::EventLog
