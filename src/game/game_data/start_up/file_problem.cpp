#include "game/game_data/start_up/file_problem.h"

#include <algorithm>
#include <utility>

namespace Orv {
namespace {

/// Words of the system's and the database's own messages, and the reason that a player reads for them.
constexpr std::pair<std::string_view, std::string_view> kReasons[] = {
    {"Read-only file system", "UI_FileProblem_ReadOnly"},
    {"readonly database", "UI_FileProblem_Denied"},
    {"Permission denied", "UI_FileProblem_Denied"},
    {"unable to open database file", "UI_FileProblem_Denied"},
    {"No space left", "UI_FileProblem_Full"},
    {"File too large", "UI_FileProblem_Full"},
    {"database or disk is full", "UI_FileProblem_Full"},
    {"disk I/O error", "UI_FileProblem_Full"},
};

}  // namespace

std::string_view FileProblemKey(std::string_view problem) {
    const auto* known =
        std::ranges::find_if(kReasons, [&](const auto& reason) { return problem.find(reason.first) != std::string_view::npos; });
    return known != std::end(kReasons) ? known->second : "UI_FileProblem_Other";
}

}  // namespace Orv
