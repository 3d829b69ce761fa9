#pragma once

#include <filesystem>
#include <string_view>

namespace Orv {

/// Numbered text files in the "Saves" folder of the player's data, which the settings share.
class JSONController {
public:
    explicit JSONController(const std::filesystem::path& dataFolder) : m_folderJSONData(dataFolder / "Saves") {}

    const std::filesystem::path& Folder() const { return m_folderJSONData; }
    /// Writes "<number>.txt", replacing an older one and making the folder if need be. A failure is logged and gives false.
    bool Save(int number, std::string_view text) const;
    /// Deletes the files that `Save` writes and nothing else in the folder.
    void DeleteJsonFolder() const;

private:
    std::filesystem::path m_folderJSONData;
};

}  // namespace Orv
