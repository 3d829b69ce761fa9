#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/class_registry.h"

namespace Engine {

class Resources;

/// The class of asset that a caller wants. The default takes any.
struct AssetType {
    template <class T>
    static AssetType Of() {
        return {[](const Object& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }, ClassRegistry::MakerOf<T>()};
    }

    /// Leaves out the classes derived from `T`.
    template <class T>
    static AssetType Exactly() {
        return {[](const Object& asset) { return typeid(asset) == typeid(T); }, ClassRegistry::MakerOf<T>()};
    }

    bool (*accepts)(const Object&) = nullptr;
    ClassRegistry::Maker make = nullptr;  ///< For a file that does not name its class.
};

/// Where the catalogue finds one asset. It lives as long as the catalogue.
struct AssetLocation {
    /// A file that has to be downloaded before it can be loaded.
    struct Remote {
        std::string url;
        std::int64_t bytes = 0;
        std::string sha512;
    };

    /// Tells without loading the asset wherever its file names its class.
    bool Holds(const AssetType& type) const;
    bool IsOnDevice() const;
    /// Throws when the file is missing or broken, or is not of this type.
    std::shared_ptr<Asset> Load(const AssetType& type) const;

    std::string address;
    std::vector<std::string> labels;
    std::string file;  ///< In the data folder, with its ending.
    std::optional<Remote> remote;
    Resources* resources = nullptr;  ///< What reads the file: those of the catalogue's world.

    /// A blank object of the class that the file names, once that has been looked up; null when it names none.
    mutable std::optional<std::shared_ptr<const Object>> specimen;
};

using AssetLocations = std::vector<const AssetLocation*>;

/// What names assets: an address or a label, an id, or a location.
struct AssetKey {
    AssetKey(std::string text) : value(std::move(text)) {}
    AssetKey(const char* text) : value(text) {}
    AssetKey(int id) : value(id) {}
    AssetKey(const AssetLocation* location) : value(location) {}

    std::string ToString() const;

    std::variant<std::string, int, const AssetLocation*> value;
};

/// Turns keys into locations.
class AssetLocator {
public:
    virtual ~AssetLocator() = default;

    /// Empty when this locator has nothing of that type under the key.
    virtual AssetLocations Locate(const AssetKey& key, const AssetType& type) = 0;
    /// The addresses that it lists; it may know more.
    virtual std::vector<std::string> Keys() const { return {}; }
};

/// A path without the ending of its last name.
std::string WithoutEnding(std::string_view path);

}  // namespace Engine
