/*
 * Keeps two lists: coloured lines for display, and bare commands for recall through a place that
 * Step moves and Rewind resets.
 */
#include "game/debug/console/console_history.h"

#include "engine/core/clock.h"
#include "game/foundation/helpers/rich_text.h"
#include "game/foundation/helpers/text_helpers.h"
#include "game/foundation/prelude.h"

namespace Orv {

using ExtensionMethods::FormatString;

void ConsoleHistory::Add(std::string_view line) {
    const std::string time = ExtensionMethods::GetTimeString(DateTime::Local(Time::Wall()));
    m_lines.push_back(FormatString("[" + time + "] ", "color:cyan").append(line));
}

void ConsoleHistory::AddLog(std::string_view message, std::string_view context) {
    Add(context.empty() ? std::string(message) : fmt::format("{} from {}", message, FormatString(context, "color:yellow")));
}

void ConsoleHistory::AddCommand(const std::string& command, bool isRecognised) {
    Add(command + (isRecognised ? FormatString(" - done", "color:green") : FormatString(" - not found!", "color:red")));
    // Stored without time or colour, so that a recalled command can be run again as it was typed.
    m_commands.push_back(command);
}

std::string ConsoleHistory::Tail(int count) const {
    // The clamp keeps the span within the list: 10 asked of 4 lines gives 4, and a negative count
    // gives an empty text.
    return Join(std::span(m_lines).last(static_cast<std::size_t>(Clamp(count, 0, static_cast<int>(m_lines.size())))), "\n");
}

const std::string* ConsoleHistory::Step(int direction) {
    const int count = static_cast<int>(m_commands.size());
    if (count == 0) return nullptr;
    // With 3 commands and the place rewound to 3, -1 gives index 2, while 1 reaches 4 and wraps to
    // 0.
    m_place += direction;
    if (m_place >= count) m_place = 0;
    if (m_place < 0) m_place = count - 1;
    return &m_commands[static_cast<std::size_t>(m_place)];
}

}  // namespace Orv
