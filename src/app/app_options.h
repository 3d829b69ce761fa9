#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Engine {
class Container;
}

namespace Orv {

/// How an `App` starts.
struct AppOptions {
    std::filesystem::path dataFolder;  ///< The player's own files, and the embedded server's.
    std::string serverUrl;             ///< Empty starts the embedded server.
    bool isWindowed = false;
    std::optional<glm::ivec2> windowSize;
    std::string platformAccount;  ///< Offers the platform's sign-in, as this account.

    /// For tests: no display and no sound, and a virtual clock that starts at this Unix time.
    std::optional<double> virtualDate;
    bool isHeadless = false;  ///< For tests: no display and no sound, but real time.
    std::optional<std::uint64_t> seed;
    std::vector<std::filesystem::path> overlays;  ///< Folders whose files are found ahead of those of data/.
    std::string firstScene = "Start";
    bool startsServices = true;                      ///< Without them there is only the engine, with all classes registered.
    std::function<void(Engine::Container&)> rebind;  ///< Runs after the installer; a later binding answers first.
};

// The sides of a window, in pixels.
inline constexpr int kSmallestWindowSide = 240;
inline constexpr int kLargestWindowSide = 8192;

/// Reads "1280x720".
std::optional<glm::ivec2> ParseWindowSize(std::string_view text);

}  // namespace Orv
