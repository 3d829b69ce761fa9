#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The source tree that this program was built from, which holds `data/` and `tests/`.
std::filesystem::path CheckoutFolder();

/// What the build baked for the game to read over `data/`: files of the same kind, in folders of the same names.
std::filesystem::path BakedDataFolder();

/// The project's version, as "major.minor.patch".
std::string_view BuildVersion();

/// The identifier that the linker gave this very build, in hexadecimal; empty when it gave none.
const std::string& BuildIdentifier();

}  // namespace Engine
