/*
 * Resolves relative paths against a list of root folders, where an earlier root hides files of the
 * same path in a later one. Paths that could leave the roots are refused before the disk is
 * touched. ReadJson builds on Read, Read on TryRead and TryRead on Locate; Read is where absence
 * turns into an error.
 */
#include "engine/assets/data_folder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/assets/asset.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Compares whole path components: "a..b" passes, while "a/../b" is refused although it would end
// up inside.
bool StaysInside(std::string_view text) {
    const fs::path path(text);
    return !path.has_root_path() && text.find('\0') == text.npos && std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace

std::optional<std::string> DataFolder::Locate(std::string_view path) const {
    if (!StaysInside(path)) return std::nullopt;
    std::error_code ignored;
    for (const std::string& root : m_roots) {
        const fs::path file = fs::path(root) / path;
        if (fs::is_regular_file(file, ignored)) return file.string();
    }
    return std::nullopt;
}

std::optional<std::string> DataFolder::TryRead(std::string_view path) const {
    std::ifstream file(Locate(path).value_or(""), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

std::string DataFolder::Read(std::string_view path) const {
    auto content = TryRead(path);
    if (!content) throw DataError(fmt::format("{}: no such data file", path));
    return std::move(*content);
}

Json DataFolder::ReadJson(std::string_view path) const {
    std::string error;
    auto json = Json::Parse(Read(path), &error);
    if (!json) throw DataError(fmt::format("{}: {}", path, error));
    return std::move(*json);
}

std::vector<std::string> DataFolder::List(std::string_view folder) const {
    if (!StaysInside(folder)) return {};
    std::set<std::string> paths;
    std::error_code ignored;
    for (const std::string& root : m_roots) {
        // A root without this folder sets the error code and yields no entries. Paths are made
        // relative to their root, so a file found under two roots becomes one entry of the set,
        // which also sorts them.
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, ignored)) {
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace Engine
