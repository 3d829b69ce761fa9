#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/catalog/asset_location.h"
#include "engine/catalog/downloads.h"
#include "engine/catalog/load_handle.h"
#include "engine/core/math.h"

namespace Engine {

class Scene;

using AssetKeys = std::vector<AssetKey>;

/// Where an instantiating load puts its object.
struct InstancePlace {
    Handle<SceneObject> parent;
    std::optional<Vec3> position;  ///< In the world, unrotated. Absent keeps the template's local pose.
};

/// The system that finds assets by address, label or id, and loads them through handles that complete in a later frame. What
/// is not on the device is downloaded first. A key that leads nowhere fails its handle.
class Catalog final : public virtual Object {
public:
    explicit Catalog(World& world);

    void SetCacheFolder(const std::filesystem::path& folder);
    void SetUrlRewrite(std::function<std::string(std::string)> rewrite) { m_downloads.rewriteUrl = std::move(rewrite); }

    /// Locators are asked in the order added, and the first that finds anything answers.
    void AddLocator(std::unique_ptr<AssetLocator> locator) { m_locators.push_back(std::move(locator)); }
    /// The locator of data/catalog/, which lists its addresses.
    AssetLocator& MainLocator() const { return *m_locators.front(); }
    AssetLocations Locate(const AssetKey& key, const AssetType& type = {}) const;

    /// The first `T` under the key.
    template <class T>
    AssetHandle<T> Load(const AssetKey& key) {
        const AssetType type = AssetType::Of<T>();
        return AssetHandle<T>(LoadFirst(key, type, [](auto asset) { return std::dynamic_pointer_cast<T>(asset); }));
    }

    /// Every `T` under any of the keys; `onEach` hears of each before the handle completes.
    template <class T>
    AssetListHandle<T> LoadAll(const AssetKeys& keys, std::function<void(std::shared_ptr<T>)> onEach = nullptr) {
        return AssetListHandle<T>(LoadEach(keys, AssetType::Of<T>(), [onEach](const Assets& assets) {
            std::vector<std::shared_ptr<T>> typed;
            for (const auto& asset : assets) {
                typed.push_back(std::dynamic_pointer_cast<T>(asset));
                if (onEach) onEach(typed.back());
            }
            return typed;
        }));
    }

    /// A tracked object can be released through `ReleaseInstance` as well as through its handle.
    InstanceHandle Instantiate(const AssetKey& key, InstancePlace place, bool isTracked);
    /// False for an object that is not tracked.
    bool ReleaseInstance(const SceneObject& object);

    /// Loads a scene of data/scenes/ beside the open ones and makes it the active one. Releasing the handle unloads it.
    Loading<Handle<Scene>> LoadScene(const std::string& name);

    /// The bytes that are still to be downloaded for these keys.
    std::int64_t DownloadSize(const AssetKeys& keys) const;
    LoadHandle Download(const AssetKeys& keys);

private:
    using Assets = std::vector<std::shared_ptr<Asset>>;

    AssetLocations LocateAll(const AssetKeys& keys, const AssetType& type = {}) const;
    LoadHandle LoadFirst(const AssetKey& key, AssetType type, std::function<std::any(std::shared_ptr<Asset>)> convert);
    LoadHandle LoadEach(const AssetKeys& keys, AssetType type, std::function<std::any(const Assets&)> convert);

    World& m_world;
    std::vector<std::unique_ptr<AssetLocator>> m_locators;
    DownloadSettings m_downloads;
    std::vector<InstanceHandle> m_tracked;
};

}  // namespace Engine
