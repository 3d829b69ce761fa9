/*
 * Turns keys into assets, instances and scenes that arrive through handles. A load of assets looks
 * up its locations at once, then queues an operation that downloads what is missing and makes the
 * result in a later step. A single load whose key finds nothing therefore fails its handle instead
 * of throwing at the caller. Operations hold plain pointers to locations, so the locators must
 * outlive them.
 */
#include "engine/catalog/catalog.h"

#include <algorithm>

#include "engine/catalog/file_locators.h"
#include "engine/inject/scene_loader.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// Downloads what is missing, then makes its result.
class FetchOperation : public LoadOperation {
public:
    FetchOperation(Downloads downloads, std::function<std::any()> finish)
        : m_downloads(std::move(downloads)), m_finish(std::move(finish)) {}

    // The total counts remote files only, so a load with none stays at 0 until it is done.
    float Progress() const override { return IsDone() ? 1 : Download().totalBytes > 0 ? Download().Fraction() : 0; }
    DownloadStatus Download() const override { return m_downloads.Status(); }

private:
    // LoadOperation::Advance calls this until it completes, and turns an exception from either
    // step into the handle's failure. With nothing missing, the first call does all the work, on
    // which WaitForCompletion relies.
    void Execute() override {
        if (m_downloads.Advance()) Complete(m_finish());
    }

    Downloads m_downloads;
    std::function<std::any()> m_finish;
};

class InstantiateOperation final : public FetchOperation {
public:
    using FetchOperation::FetchOperation;

private:
    // There is no result if the load failed or was released before it ended, and the handle inside
    // is empty if the object has already gone.
    void Destroy() override {
        auto* instance = std::any_cast<Handle<SceneObject>>(&Result());
        if (instance && *instance) (*instance)->Destroy();
    }
};

class SceneOperation final : public LoadOperation {
public:
    SceneOperation(World& world, const std::string& name)
        : m_world(world), m_load(world.Get<SceneLoader>().Load(name, SceneMode::Additive)) {}

    float Progress() const override { return m_load->progress; }

private:
    void Execute() override {
        if (!m_load->isDone) return;
        if (!m_load->scene) throw std::runtime_error(m_load->error);
        Complete(m_load->scene);
    }

    // The constructor has started the scene load, and a release does not stop it, so a scene still
    // on its way is unloaded when it arrives. The callback refers to the world and the load, not
    // to this operation, which may be gone by then.
    void Destroy() override {
        const auto unload = [&world = m_world, &load = *m_load] {
            if (load.scene) world.Unload(*load.scene);
        };
        if (m_load->isDone) return unload();
        m_load->finished.Subscribe(m_world.Get<SceneLoader>(), unload);
    }

    World& m_world;
    std::shared_ptr<SceneLoad> m_load;
};

std::shared_ptr<Asset> LoadFirstOf(const AssetLocations& locations, const AssetKey& key, const AssetType& type) {
    if (locations.empty()) throw std::out_of_range(fmt::format("The catalogue has no such asset under \"{}\"", key.ToString()));
    return locations.front()->Load(type);
}

AssetLocations FirstOnly(AssetLocations locations) {
    locations.resize(std::min<size_t>(locations.size(), 1));
    return locations;
}

}  // namespace

Catalog::Catalog(World& world) : m_world(world) {
    // The order matters: MainLocator hands out the first, and what it finds hides a resource of
    // the same address.
    AddLocator(std::make_unique<CatalogFolderLocator>(world.GetResources()));
    AddLocator(std::make_unique<ResourceLocator>(world.GetResources()));
}

void Catalog::SetCacheFolder(const std::filesystem::path& folder) {
    // Downloads are written under this folder and IsOnDevice looks through Files(), so both must
    // know it. A load already begun keeps its own copy of the settings.
    m_downloads.cacheFolder = folder;
    m_world.GetResources().Files().Overlay(folder);
}

AssetLocations Catalog::Locate(const AssetKey& key, const AssetType& type) const {
    // A location is taken as it is, whatever the type; the check in Load comes later.
    if (auto* location = std::get_if<const AssetLocation*>(&key.value))
        return *location ? AssetLocations{*location} : AssetLocations{};
    for (const auto& locator : m_locators) {
        if (AssetLocations found = locator->Locate(key, type); !found.empty()) return found;
    }
    return {};
}

AssetLocations Catalog::LocateAll(const AssetKeys& keys, const AssetType& type) const {
    AssetLocations all;
    for (const AssetKey& key : keys) {
        for (const AssetLocation* location : Locate(key, type)) {
            // An asset reached by its address and by a label is listed once. A key that finds
            // nothing adds nothing, so LoadEach can complete with an empty list.
            if (std::ranges::find(all, location) == all.end()) all.push_back(location);
        }
    }
    return all;
}

LoadHandle Catalog::LoadFirst(const AssetKey& key, AssetType type, std::function<std::any(std::shared_ptr<Asset>)> convert) {
    const AssetLocations found = FirstOnly(Locate(key, type));
    return LoadHandle::Start(
        std::make_shared<FetchOperation>(Downloads(found, m_downloads), [=] { return convert(LoadFirstOf(found, key, type)); }));
}

LoadHandle Catalog::LoadEach(const AssetKeys& keys, AssetType type, std::function<std::any(const Assets&)> convert) {
    const AssetLocations found = LocateAll(keys, type);
    return LoadHandle::Start(std::make_shared<FetchOperation>(Downloads(found, m_downloads), [=] {
        Assets assets;
        // One asset that cannot be loaded fails the whole list, and convert runs only after all
        // are loaded.
        for (const AssetLocation* location : found) assets.push_back(location->Load(type));
        return convert(assets);
    }));
}

InstanceHandle Catalog::Instantiate(const AssetKey& key, InstancePlace place, bool isTracked) {
    const AssetType type = AssetType::Of<Template>();
    const AssetLocations found = FirstOnly(Locate(key, type));
    // The handle of a parent destroyed during the load is as empty as one never given; the flag
    // tells the two apart.
    const auto make = [=, hadParent = static_cast<bool>(place.parent)] {
        if (hadParent && !place.parent) throw std::runtime_error(fmt::format("The parent for \"{}\" is gone", key.ToString()));
        const auto source = std::dynamic_pointer_cast<Template>(LoadFirstOf(found, key, type));
        const Placement placement =
            place.position ? Placement(*place.position, Quat(1, 0, 0, 0), place.parent.Get()) : place.parent;
        return Handle<SceneObject>(Engine::Instantiate(*source, placement));
    };
    const InstanceHandle handle(LoadHandle::Start(std::make_shared<InstantiateOperation>(Downloads(found, m_downloads), make)));
    // Drops failed loads and instances that have gone. IsDone is asked too, because a load under
    // way has no object yet either.
    std::erase_if(m_tracked, [](const InstanceHandle& tracked) { return tracked.IsDone() && !tracked.Result(); });
    if (isTracked) m_tracked.push_back(handle);
    return handle;
}

bool Catalog::ReleaseInstance(const SceneObject& object) {
    auto tracked = std::ranges::find_if(m_tracked, [&](const InstanceHandle& each) { return each.Result() == &object; });
    if (tracked == m_tracked.end()) return false;
    // The caller's handle shares this reference and becomes invalid with it, unless more were
    // acquired. The entry stays in the list until a later Instantiate clears it.
    tracked->Release();
    return true;
}

Loading<Handle<Scene>> Catalog::LoadScene(const std::string& name) {
    return Loading<Handle<Scene>>(LoadHandle::Start(std::make_shared<SceneOperation>(m_world, name)));
}

std::int64_t Catalog::DownloadSize(const AssetKeys& keys) const {
    // With files of 100 and 40 bytes, the smaller one on the device, the total is 140, 40 count as
    // downloaded and 100 remain.
    const DownloadStatus status = Downloads(LocateAll(keys), m_downloads).Status();
    return status.totalBytes - status.downloadedBytes;
}

LoadHandle Catalog::Download(const AssetKeys& keys) {
    return LoadHandle::Start(
        std::make_shared<FetchOperation>(Downloads(LocateAll(keys), m_downloads), [] { return std::any(); }));
}

}  // namespace Engine
