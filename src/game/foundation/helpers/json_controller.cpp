/*
 * Writes text files named by number, and on deletion picks out just those whose names it could
 * have written itself.
 */
#include "game/foundation/helpers/json_controller.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/storage/files.h"

namespace Orv {
namespace {

/// "12.txt", "-3.txt": what `Save` names its files.
bool IsNumberedText(const std::filesystem::path& file) {
    if (file.extension() != ".txt") return false;
    const std::string stem = file.stem().string();
    const auto number = Engine::ParseInt(stem);
    // The round trip rejects other spellings: "007" parses to 7, which prints as "7", so 007.txt
    // is kept.
    return number && std::to_string(*number) == stem;
}

}  // namespace

bool JSONController::Save(int number, std::string_view text) const {
    const auto file = m_folderJSONData / (std::to_string(number) + ".txt");
    try {
        Engine::WriteWholeFile(file, text);
        return true;
    } catch (const std::exception& failure) {
        Engine::Log::Error("Could not write {}: {}", file.string(), failure.what());
        return false;
    }
}

void JSONController::DeleteJsonFolder() const {
    std::error_code error;
    // A folder that is missing or can't be examined ends the call here without an exception.
    if (!std::filesystem::is_directory(m_folderJSONData, error)) return;
    for (const auto& entry : std::filesystem::directory_iterator(m_folderJSONData, error)) {
        if (!entry.is_regular_file(error) || !IsNumberedText(entry.path())) continue;
        // A failed removal is logged and the loop goes on to the next file.
        if (!std::filesystem::remove(entry.path(), error))
            Engine::Log::Warning("Could not delete {}: {}", entry.path().string(), error.message());
    }
}

}  // namespace Orv
