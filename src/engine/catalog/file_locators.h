#pragma once

#include <deque>
#include <map>

#include "engine/catalog/asset_location.h"

namespace Engine {

class DataFolder;
class Resources;

/// Knows the files of data/catalog/ by address and by label. The file "<Label>/<address>.<ending>" needs no entry anywhere;
/// what must be downloaded is listed in "remote.json".
class CatalogFolderLocator final : public AssetLocator {
public:
    explicit CatalogFolderLocator(Resources& resources);

    AssetLocations Locate(const AssetKey& key, const AssetType& type) override;
    std::vector<std::string> Keys() const override;

private:
    void AddRemoteFiles(const DataFolder& files);
    void Add(AssetLocation location);

    Resources& m_resources;
    std::deque<AssetLocation> m_locations;
    std::map<std::string, AssetLocations> m_byKey;
};

/// Lets a resource path serve as an address.
class ResourceLocator final : public AssetLocator {
public:
    explicit ResourceLocator(Resources& resources);

    AssetLocations Locate(const AssetKey& key, const AssetType& type) override;

private:
    std::map<std::string, AssetLocation> m_byPath;
};

}  // namespace Engine
