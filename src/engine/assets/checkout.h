#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// The source tree that this program was built from, which holds `data/` and `tests/`.
std::filesystem::path CheckoutFolder();

/// The project's version, as "major.minor.patch".
std::string_view BuildVersion();

}  // namespace Engine
