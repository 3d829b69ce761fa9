#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/catalog/asset_location.h"

namespace AssetManagment {

/// Lets an id serve as a key: 105 finds the addresses "105" and "105_…" of the locator that it wraps.
class ByIntKeyResourceLocator final : public Engine::AssetLocator {
public:
    explicit ByIntKeyResourceLocator(Engine::AssetLocator& wrapped);

    Engine::AssetLocations Locate(const Engine::AssetKey& key, const Engine::AssetType& type) override;
    std::vector<std::string> GetKeysForID(int id) const;

private:
    Engine::AssetLocator& m_wrapped;
    std::map<int, std::vector<std::string>> m_keysById;
};

}  // namespace AssetManagment
