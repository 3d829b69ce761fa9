#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orv {

/// What the console has shown, as rich text with the time of day, and a place among the commands that were entered.
class ConsoleHistory {
public:
    /// `context` may be empty.
    void AddLog(std::string_view message, std::string_view context);
    void AddCommand(const std::string& command, bool isRecognised);

    /// At most so many of the newest entries, a line each.
    std::string Tail(int count) const;

    /// Puts the place behind the newest command.
    void Rewind() { m_place = static_cast<int>(m_commands.size()); }
    /// The command one back (-1) or forward (1), wrapping at both ends; null when none was entered.
    const std::string* Step(int direction);

private:
    void Add(std::string_view line);

    std::vector<std::string> m_lines;
    std::vector<std::string> m_commands;
    int m_place = 0;
};

}  // namespace Orv
