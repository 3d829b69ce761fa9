#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/catalog/asset_location.h"
#include "engine/catalog/load_operation.h"

namespace Engine {

struct HttpExchange;

/// Where remote content comes from and where it is kept.
struct DownloadSettings {
    std::filesystem::path cacheFolder;
    std::function<std::string(std::string)> rewriteUrl;  ///< May be empty.
};

/// Brings the missing files among some locations to the device, one after another. A file is kept only if its digest is right.
class Downloads {
public:
    Downloads(const AssetLocations& locations, DownloadSettings settings);

    /// Takes the next step and tells whether all is there. Throws when a file cannot be had.
    bool Advance();
    DownloadStatus Status() const;

private:
    void Keep(const AssetLocation& location, const HttpExchange& exchange) const;

    DownloadSettings m_settings;
    std::int64_t m_totalBytes = 0;
    AssetLocations m_missing;
    std::shared_ptr<const HttpExchange> m_exchange;  ///< For the first missing file.
};

}  // namespace Engine
