/*
 * Indexes asset locations by name once, at construction, and answers lookups from that index.
 * Callers receive pointers into the locators' own containers, so the elements must stay where they
 * are. A lookup first matches the text of the key, then lets each location judge whether it holds
 * the wanted type.
 */
#include "engine/catalog/file_locators.h"

#include "engine/assets/resources.h"

namespace Engine {
namespace {

constexpr std::string_view kFolder = "catalog/";
constexpr auto kRemoteList = "catalog/remote.json";

/// An address may carry an ending that says what it is ("Smoke.prefab") and that its file does not have.
template <class Map>
auto* FindByText(Map& map, const AssetKey& key) {
    // The full text is tried first, so an address with a dot of its own is still found. An id or a
    // location finds nothing here.
    auto* text = std::get_if<std::string>(&key.value);
    auto entry = text ? map.find(*text) : map.end();
    if (text && entry == map.end()) entry = map.find(WithoutEnding(*text));
    return entry == map.end() ? nullptr : &entry->second;
}

}  // namespace

CatalogFolderLocator::CatalogFolderLocator(Resources& resources) : m_resources(resources) {
    const DataFolder& files = resources.Files();
    for (const std::string& file : files.List(kFolder)) {
        const size_t slash = file.find('/', kFolder.size());
        // A file directly in the folder has no label and is passed over, as the remote list is.
        if (slash == file.npos) continue;
        // "catalog/Effects/Fire/Smoke.json" gets the label "Effects" and the address "Fire/Smoke".
        Add({.address = WithoutEnding(file.substr(slash + 1)),
             .labels = {file.substr(kFolder.size(), slash - kFolder.size())},
             .file = file});
    }
    if (files.Has(kRemoteList)) AddRemoteFiles(files);
}

void CatalogFolderLocator::AddRemoteFiles(const DataFolder& files) {
    const Json list = files.ReadJson(kRemoteList);
    for (const auto& [address, entry] : list.Members()) {
        const AssetLocation::Remote remote{entry["url"].AsString(), entry["bytes"].AsInt64(), entry["sha512"].AsString()};
        // One incomplete entry throws out of the constructor, so no locator comes into being.
        if (remote.url.empty() || remote.bytes <= 0 || remote.sha512.empty()) {
            throw DataError(fmt::format(R"({}: "{}" needs "url", "bytes" and "sha512")", kRemoteList, address));
        }
        AssetLocation location{.address = address, .remote = remote};
        // With the digest in the path, changed content gets a new place and an older copy is not
        // taken for it. The name keeps its ending, by which Holds recognises JSON.
        location.file = fmt::format("downloads/{}/{}", remote.sha512, remote.url.substr(remote.url.rfind('/') + 1));
        for (const Json& label : entry["labels"].Items()) location.labels.push_back(label.AsString());
        Add(std::move(location));
    }
}

void CatalogFolderLocator::Add(AssetLocation location) {
    location.resources = &m_resources;
    // A deque does not move its elements when it grows at the end, so the pointers filed below
    // stay valid.
    const AssetLocation& kept = m_locations.emplace_back(std::move(location));
    // Addresses and labels share one map, so a word used as both finds all those locations, in the
    // order filed.
    m_byKey[kept.address].push_back(&kept);
    for (const std::string& label : kept.labels) m_byKey[label].push_back(&kept);
}

AssetLocations CatalogFolderLocator::Locate(const AssetKey& key, const AssetType& type) {
    const AssetLocations* filed = FindByText(m_byKey, key);
    AssetLocations found = filed ? *filed : AssetLocations{};
    // This filters a copy, since the index must keep its entries for lookups of other types.
    std::erase_if(found, [&](const AssetLocation* location) { return !location->Holds(type); });
    return found;
}

std::vector<std::string> CatalogFolderLocator::Keys() const {
    std::vector<std::string> addresses;
    addresses.reserve(m_locations.size());
    for (const AssetLocation& location : m_locations) addresses.push_back(location.address);
    return addresses;
}

ResourceLocator::ResourceLocator(Resources& resources) {
    const DataFolder& files = resources.Files();
    const std::string_view folder = Resources::kFolder;
    for (const std::string& file : files.List(folder)) {
        const std::string path = WithoutEnding(file.substr(folder.size()));
        // Files that differ only in their ending share a path, and the one listed last replaces
        // the others.
        m_byPath[path] = {.address = path, .file = file, .resources = &resources};
    }
}

AssetLocations ResourceLocator::Locate(const AssetKey& key, const AssetType& type) {
    const AssetLocation* location = FindByText(m_byPath, key);
    return location && location->Holds(type) ? AssetLocations{location} : AssetLocations{};
}

}  // namespace Engine
