/*
 * Paints log lines with rich-text colour, either whole or by bracketed piece, and writes them at
 * the info level under their context object.
 */
#include "game/foundation/logging/colored_debug.h"

#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/log_context.h"
#include "game/foundation/helpers/rich_text.h"

namespace Orv::ColoredDebug {
namespace {

std::string Painted(std::string_view text, const std::string& color) {
    return ExtensionMethods::FormatString(text, ExtensionMethods::TextParameters{.color = color});
}

void Write(std::string_view line, const Object* context) {
    const LogContext about(context);
    Engine::Log::Write(LogLevel::Info, line);
}

}  // namespace

void Log(std::string_view message, const Object* context, Color color) {
    Write(
        ExtensionMethods::FormatString(fmt::format("[{0}] {1}", DateTime::Local(Time::Wall()).ToString("hh:mm"), message), color),
        context);
}

void Log(std::string_view message, const Object* context, std::span<const std::string> colors) {
    const auto pieces = Split(message, '[');
    // The first piece stands before any bracket and needs no colour, so "a [b] c [d]" makes three
    // pieces and needs two colours. With too few, the counts are logged and the whole message
    // takes the first colour, brackets included.
    if (colors.size() + 1 < pieces.size()) {
        Engine::Log::Info("Parts: {}; Colors: {}", pieces.size(), colors.size());
        return Write(Painted(message, colors.empty() ? "" : colors.front()), context);
    }
    std::string line = pieces.front();
    for (std::size_t index = 1; index < pieces.size(); ++index) {
        const auto halves = Split(pieces[index], ']');
        // "b] c " gives a painted "b" and a plain " c "; the brackets themselves are dropped.
        line += Painted(halves.front(), colors[index - 1]) + (halves.size() > 1 ? halves[1] : "");
    }
    Write(line, context);
}

}  // namespace Orv::ColoredDebug
