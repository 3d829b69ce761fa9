#include "backend/server/server_settings.h"

#include <cstdlib>

#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace Backend {

std::optional<std::string> FindSigningKey(const std::filesystem::path& folder) {
    if (const char* variable = std::getenv("BRAKMOOR_SIGNING_KEY"); variable && *variable) return variable;
    std::string key = Engine::Trim(Engine::ReadWholeFile(folder / kSigningKeyFile).value_or(""));
    if (key.empty()) return std::nullopt;
    return key;
}

}  // namespace Backend
