#include "game/server_link/assets/asset_manager.h"

#include <algorithm>
#include <optional>

#include "engine/core/text.h"
#include "engine/scene/world.h"
#include "game/server_link/assets/by_int_key_resource_locator.h"

namespace AssetManagment {

using namespace Engine;

namespace {

constexpr auto kCdnTemplate = "CDN";

/// The label tables and the id locator of the running world's catalogue. A label whose table is being built has none yet.
struct AssetIndex final : public virtual Object {
    explicit AssetIndex(World& world) : catalog(world.Get<Catalog>()) {
        auto locator = std::make_unique<ByIntKeyResourceLocator>(catalog.MainLocator());
        ids = locator.get();
        catalog.AddLocator(std::move(locator));
        // A look-up that comes before the start's indexing finds the tables built at once.
        for (AddressableLabel label : EnumValues<AddressableLabel>()) tables[label] = LocationsOf(label);
    }

    AssetLocations LocationsOf(AddressableLabel label) const { return catalog.MainLocator().Locate(EnumName(label), {}); }

    Catalog& catalog;
    const ByIntKeyResourceLocator* ids = nullptr;
    std::map<AddressableLabel, std::optional<AssetLocations>> tables;
};

/// Asks the catalogue, in a later frame, for everything filed under a label.
class LabelQuery final : public LoadOperation {
public:
    LabelQuery(const AssetIndex& index, AddressableLabel label) : m_index(index), m_label(label) {}

private:
    void Execute() override { Complete(m_index.LocationsOf(m_label)); }

    const AssetIndex& m_index;
    AddressableLabel m_label;
};

AssetIndex& Index() {
    // The asset manager is a static helper that the loaders reach before and without any container.
    return System<AssetIndex>();
}

const AssetLocations& TableOf(AddressableLabel label) {
    AssetIndex& index = Index();
    std::optional<AssetLocations>& table = index.tables[label];
    // A look-up while the start's query of the label runs indexes it at once, as one before the start does; the query's
    // answer replaces that table when it comes. Else a sound of the start-up screens would not be found in that frame.
    if (!table) table = index.LocationsOf(label);
    return *table;
}

template <class Condition>
const AssetLocation* FirstOf(AddressableLabel label, const AssetType& type, Condition addressMatches) {
    for (const AssetLocation* location : TableOf(label)) {
        if (addressMatches(location->address) && location->Holds(type)) return location;
    }
    return nullptr;
}

std::string FileName(const std::string& address) {
    return WithoutEnding(address.substr(address.rfind('/') + 1));
}

template <class Load>
Load ReleasedWhenDone(Load handle, bool autoRelease) {
    if (autoRelease) handle.ReleaseWhenDone();
    return handle;
}

}  // namespace

NotDownloadedYetException::NotDownloadedYetException(const AssetKey& key)
    : std::runtime_error(Format("Asset key [{0}] can't be loaded, becouse must be downloaded first", key.ToString())) {}

Catalog& AssetManager::Assets() {
    return Index().catalog;
}

LoadHandle AssetManager::InitializeAsync() {
    // The catalogue is ready once it exists, and the id locator joins it then.
    AssetIndex& index = Index();
    std::vector<LoadHandle> queries;
    for (AddressableLabel label : EnumValues<AddressableLabel>()) {
        index.tables[label].reset();
        const Loading<AssetLocations> query(LoadHandle::Start(std::make_shared<LabelQuery>(index, label)));
        query.OnCompleted(index, [&index, label, query] { index.tables[label] = query.Result(); });
        queries.push_back(query);
    }
    return AddressablesExtension::DoGroup(std::move(queries), true, false);
}

void AssetManager::SetBundleLocation(std::string bundleLocation) {
    while (bundleLocation.ends_with('/')) bundleLocation.pop_back();
    Assets().SetUrlRewrite([bundleLocation](const std::string& url) { return Replace(url, kCdnTemplate, bundleLocation); });
}

const AssetLocation* AssetManager::FindById(AddressableLabel label, int id, const AssetType& type) {
    for (const std::string& key : Index().ids->GetKeysForID(id)) {
        if (const auto* location = FirstOf(label, type, [&](const std::string& address) { return address == key; }))
            return location;
    }
    return nullptr;
}

const AssetLocation* AssetManager::FindByName(AddressableLabel label, const std::string& name, bool onlyByName,
                                              const AssetType& type) {
    const auto isExact = [&](const std::string& address) { return address == name; };
    if (FirstOf(label, {}, isExact)) return FirstOf(label, type, isExact);
    return FirstOf(label, type,
                   [&](const std::string& address) { return onlyByName ? FileName(address) == name : Contains(address, name); });
}

bool AssetManager::IsAssetExist(AddressableLabel label) {
    return !TableOf(label).empty();
}

bool AssetManager::Exists(const AssetKey& key, const AssetType& type, const AssetType& exactType) {
    // Ids need no search of the tables: the id locator reaches every label.
    const auto* name = std::get_if<std::string>(&key.value);
    const auto isFiledUnder = [&](AddressableLabel label) { return FindByName(label, *name, true, exactType) != nullptr; };
    return (name && std::ranges::any_of(EnumValues<AddressableLabel>(), isFiledUnder)) || !Assets().Locate(key, type).empty();
}

LoadHandle AssetManager::RefuseIfRemote(const AssetKeys& keys) {
    for (const AssetKey& key : keys) {
        if (Assets().DownloadSize({key}) > 0)
            return LoadHandle::Ended({}, std::make_exception_ptr(NotDownloadedYetException(key)));
    }
    return {};
}

InstanceHandle AssetManager::InstantiateAsync(const AssetKey& key, Handle<SceneObject> parent, bool trackHandle,
                                              bool downloadCheck) {
    return Checked({key}, downloadCheck, [&] { return Assets().Instantiate(key, {.parent = parent}, trackHandle); });
}

InstanceHandle AssetManager::InstantiateAsync(const AssetKey& key, const Vec3& position, bool trackHandle, bool downloadCheck) {
    return Checked({key}, downloadCheck, [&] { return Assets().Instantiate(key, {.position = position}, trackHandle); });
}

LoadHandle AssetManager::DownloadAsync(const AssetKey& key, bool autoRelease) {
    return ReleasedWhenDone(Assets().Download({key}), autoRelease);
}

LoadHandle AssetManager::DownloadAsync(AddressableLabel label, bool autoRelease) {
    return IsAssetExist(label) ? DownloadAsync(EnumName(label), autoRelease) : LoadHandle::Ended({});
}

Loading<std::int64_t> AssetManager::GetDownloadSizeAsync(AddressableLabel label, bool autoRelease) {
    return GetDownloadSizeAsync(std::vector{label}, autoRelease);
}

Loading<std::int64_t> AssetManager::GetDownloadSizeAsync(const std::vector<AddressableLabel>& labels, bool autoRelease) {
    AssetKeys keys;
    for (AddressableLabel label : labels) keys.emplace_back(EnumName(label));
    return ReleasedWhenDone(GetDownloadSizeAsync(keys), autoRelease);
}

Loading<std::int64_t> AssetManager::GetDownloadSizeAsync(const AssetKeys& keys) {
    return CreateCompleted(Assets().DownloadSize(keys));
}

Loading<bool> AssetManager::IsAssetDownloaded(const AssetKey& key) {
    return CreateCompleted(Assets().DownloadSize({key}) < 1);
}

LoadHandle AssetManager::MissingAtlas(const std::string& atlasName) {
    return LoadHandle::Ended({}, std::make_exception_ptr(std::out_of_range("Atlas " + atlasName + " not exist!")));
}

}  // namespace AssetManagment
