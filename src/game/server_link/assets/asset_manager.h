#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/catalog/catalog.h"
#include "game/server_link/assets/addressable_label.h"
#include "game/server_link/assets/addressables_extension.h"

namespace AssetManagment {

/// How a load under the download check fails when its asset is not on the device.
class NotDownloadedYetException : public std::runtime_error {
public:
    explicit NotDownloadedYetException(const Engine::AssetKey& key);
};

/// The game's door to the asset catalogue. A key is an address, a resource path, an id or a location. With `downloadCheck`, a
/// load that would need a download fails instead. Whoever receives a handle releases it once.
class AssetManager {
public:
    /// Indexes the catalogue by label and by id: one query a label, grouped, that ends in a later frame and releases itself with
    /// its queries. Any look-up that comes earlier indexes it at once.
    static Engine::LoadHandle InitializeAsync();
    /// Says what the placeholder "CDN" in the catalogue's remote addresses stands for.
    static void SetBundleLocation(std::string bundleLocation);

    /// The first asset of the label, of class `T` or a derived one, whose address begins with the id; null when there is none.
    template <class T>
    static const Engine::AssetLocation* FindLocationByIdInGroup(AddressableLabel label, int id) {
        return FindById(label, id, Engine::AssetType::Of<T>());
    }

    /// The asset of the label, of exactly class `T`, with this address; else the first with this file name or, without
    /// `onlyByName`, whose address contains it.
    template <class T>
    static const Engine::AssetLocation* FindLocationByNameInGroup(AddressableLabel label, const std::string& name,
                                                                  bool onlyByName) {
        return FindByName(label, name, onlyByName, Engine::AssetType::Exactly<T>());
    }

    static bool IsAssetExist(AddressableLabel label);
    template <class T>
    static bool IsAssetExist(const Engine::AssetKey& key) {
        return Exists(key, Engine::AssetType::Of<T>(), Engine::AssetType::Exactly<T>());
    }

    template <class T>
    static Engine::AssetHandle<T> LoadAsync(const Engine::AssetKey& key, bool downloadCheck = true) {
        return Checked({key}, downloadCheck, [key] { return Assets().Load<T>(key); });
    }
    template <class T>
    static Engine::AssetHandle<T> LoadAsync(AddressableLabel label, bool downloadCheck = true) {
        return LoadAsync<T>(Engine::EnumName(label), downloadCheck);
    }

    template <class T>
    static Engine::AssetListHandle<T> LoadAllAsync(const Engine::AssetKeys& keys, std::function<void(std::shared_ptr<T>)> onEach,
                                                   bool downloadCheck = true) {
        return Checked(keys, downloadCheck, [&] { return Assets().LoadAll<T>(keys, onEach); });
    }
    template <class T>
    static Engine::AssetListHandle<T> LoadAllAsync(AddressableLabel label, std::function<void(std::shared_ptr<T>)> onEach,
                                                   bool downloadCheck = true) {
        return LoadAllAsync<T>(Engine::AssetKeys{Engine::EnumName(label)}, std::move(onEach), downloadCheck);
    }

    /// Under a parent or none, or at a position. With `trackHandle` the object can also be given to `ReleaseInstance`.
    static Engine::InstanceHandle InstantiateAsync(const Engine::AssetKey& key, Engine::Handle<Engine::SceneObject> parent,
                                                   bool trackHandle = true, bool downloadCheck = true);
    static Engine::InstanceHandle InstantiateAsync(const Engine::AssetKey& key, const Engine::Vec3& position,
                                                   bool trackHandle = true, bool downloadCheck = true);
    static bool ReleaseInstance(const Engine::SceneObject& object) { return Assets().ReleaseInstance(object); }

    static Engine::LoadHandle DownloadAsync(const Engine::AssetKey& key, bool autoRelease);
    static Engine::LoadHandle DownloadAsync(AddressableLabel label, bool autoRelease);
    static Engine::Loading<std::int64_t> GetDownloadSizeAsync(AddressableLabel label, bool autoRelease);
    static Engine::Loading<std::int64_t> GetDownloadSizeAsync(const std::vector<AddressableLabel>& labels, bool autoRelease);
    static Engine::Loading<std::int64_t> GetDownloadSizeAsync(const Engine::AssetKeys& keys);
    static Engine::Loading<bool> IsAssetDownloaded(const Engine::AssetKey& key);

    template <class R>
    static Engine::Loading<R> CreateCompleted(R result) {
        return Engine::Loading<R>(Engine::LoadHandle::Ended(std::move(result)));
    }

    /// The sheet of preview pictures with this file name.
    template <class Atlas>
    static Engine::AssetHandle<Atlas> GetAtlasAsync(const std::string& atlasName) {
        const auto* location = FindLocationByNameInGroup<Atlas>(AddressableLabel::Previews, atlasName, true);
        return location ? LoadAsync<Atlas>(location) : Engine::AssetHandle<Atlas>(MissingAtlas(atlasName));
    }

private:
    static Engine::Catalog& Assets();
    static const Engine::AssetLocation* FindById(AddressableLabel label, int id, const Engine::AssetType& type);
    static const Engine::AssetLocation* FindByName(AddressableLabel label, const std::string& name, bool onlyByName,
                                                   const Engine::AssetType& type);
    static bool Exists(const Engine::AssetKey& key, const Engine::AssetType& type, const Engine::AssetType& exactType);
    static Engine::LoadHandle MissingAtlas(const std::string& atlasName);
    /// A failed handle for the first key that is not on the device; an empty one when all are.
    static Engine::LoadHandle RefuseIfRemote(const Engine::AssetKeys& keys);

    template <class Start>
    static std::invoke_result_t<Start> Checked(const Engine::AssetKeys& keys, bool downloadCheck, Start start) {
        const Engine::LoadHandle refusal = downloadCheck ? RefuseIfRemote(keys) : Engine::LoadHandle();
        return refusal.IsValid() ? std::invoke_result_t<Start>(refusal) : start();
    }
};

}  // namespace AssetManagment
