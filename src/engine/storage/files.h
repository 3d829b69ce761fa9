#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// The folder in which `application` keeps this user's files, by the XDG rules. It is not created.
std::filesystem::path UserDataFolder(std::string_view application);

/// The whole of a file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Replaces a file all at once, making its folder if need be. Only its owner may read it. Throws when that fails.
void WriteWholeFile(const std::filesystem::path& file, std::string_view content);

}  // namespace Engine
