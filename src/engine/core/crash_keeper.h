#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// What a run that went down left behind, for a later run to pass on.
struct KeptCrash {
    std::filesystem::path file;
    std::string time;  ///< When it went down, in UTC: "2026-12-28 21:40:00".
    std::string text;
};

/// Writes a report into a folder when the process is killed by a fault or ends on an exception that nobody caught, and lists
/// the reports of earlier runs. A fault that already has a handler (a sanitizer's) is left to it.
namespace CrashKeeper {

void KeepIn(const std::filesystem::path& folder);
/// The reports in the folder, oldest first; none before `KeepIn`.
std::vector<KeptCrash> Kept();
void Delete(const KeptCrash& crash);

}  // namespace CrashKeeper
}  // namespace Engine
