#include "backend/server/server_settings.h"

#include <cstdlib>

#include "engine/core/crypto.h"
#include "engine/core/text.h"
#include "engine/storage/database.h"
#include "engine/storage/files.h"

namespace Backend {

std::optional<std::string> FindSigningKey(const std::filesystem::path& folder) {
    if (const char* variable = std::getenv("BRAKMOOR_SIGNING_KEY"); variable && *variable) return variable;
    std::string key = Engine::Trim(Engine::ReadWholeFile(folder / kSigningKeyFile).value_or(""));
    if (key.empty()) return std::nullopt;
    return key;
}

std::string KeptSecret(const std::filesystem::path& folder, const char* file) {
    namespace fs = std::filesystem;
    // What was issued under the secret before a restart must still be good after it.
    if (folder.empty()) return Engine::RandomToken(32);
    const fs::path path = folder / file;
    if (std::string kept = Engine::Trim(Engine::ReadWholeFile(path).value_or("")); !kept.empty()) return kept;
    std::string made = Engine::RandomToken(32);
    try {
        Engine::WriteWholeFile(path, made + "\n");
    } catch (const std::exception& failure) {
        // The secrets live beside the database, so a folder that cannot keep one is told of as the database would be.
        throw Engine::DatabaseError(fmt::format("cannot keep {}: {}", path.string(), failure.what()), false);
    }
    std::error_code error;
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, error);
    return made;
}

}  // namespace Backend
