/*
 * Finds the user's data folder and reads and replaces whole files.
 */
#include "engine/storage/files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Engine {

namespace fs = std::filesystem;

fs::path UserDataFolder(std::string_view application) {
    // A relative XDG_DATA_HOME is ignored, as the XDG rules demand.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / application;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / application;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::error_code unreadable;
    if (!fs::is_regular_file(file, unreadable)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    // An empty file gives an empty string, not `nullopt`.
    return std::move(content).str();
}

void WriteWholeFile(const fs::path& file, std::string_view content) {
    fs::create_directories(fs::absolute(file).parent_path());
    // The new content is written beside the target, because a rename replaces a file in one step
    // only within a file system. Until then the old file stays whole.
    const fs::path partial = file.string() + ".partial";
    std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
    if (stream) fs::permissions(partial, fs::perms::owner_read | fs::perms::owner_write);
    stream << content;
    // Closing flushes what is still buffered, so the check has to come after it to notice a full
    // disk.
    stream.close();
    if (!stream) throw std::runtime_error("Cannot write " + file.string());
    fs::rename(partial, file);
}

}  // namespace Engine
