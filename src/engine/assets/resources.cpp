/*
 * Finds, creates and shares assets by path. A load looks in the cache, then for a JSON document,
 * then through the loaders by file ending. Documents are expanded first; Create chooses the class
 * and Fill reads the fields, which may load further assets through the same object. The latest
 * Resources constructed is the one that Current gives.
 */
#include "engine/assets/resources.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Engine {
namespace {

Resources* g_current = nullptr;

std::string FileName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

void Fill(Asset& asset, const Field& field) {
    Fields fields(field);
    // Create has already used "type", so it must count as known before unknown fields are
    // rejected. OnLoaded therefore runs only when every field was accepted.
    fields.Take("type");
    asset.Describe(fields);
    fields.RejectUnknown();
    asset.OnLoaded();
}

}  // namespace

Resources::Resources(std::string dataFolder) : m_files(std::move(dataFolder)) {
    g_current = this;
}

Resources::~Resources() {
    // A newer instance may have taken the place, and the end of an older one must not clear it.
    if (g_current == this) g_current = nullptr;
}

// The accessor itself: the running world's resources.
Resources& Resources::Current() {
    if (!g_current) throw std::logic_error("There are no resources without a world");
    return *g_current;
}

void Resources::AddLoader(std::string ending, Loader loader) {
    m_loaders.emplace_back(std::move(ending), std::move(loader));
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    std::vector<std::string> paths;
    for (const std::string& file : m_files.List(kFolder + std::string(folder))) {
        // Cuts the last ending and the folder prefix, which gives paths as fields name them. Files
        // that differ only in their ending give the same path more than once.
        paths.push_back(file.substr(0, file.rfind('.')).substr(std::string_view(kFolder).size()));
    }
    return paths;
}

std::shared_ptr<Asset> Resources::LoadFile(const std::string& path, ClassRegistry::Maker fallback) {
    if (const auto loaded = m_loaded.find(path); loaded != m_loaded.end()) return loaded->second;
    if (m_files.Has(path + ".json")) return LoadDocument(path, fallback);
    // Loaders are tried in the order they were added, and the first whose file exists decides.
    // Even a null result is kept, so later loads return null without reading again.
    for (const auto& [ending, loader] : m_loaders) {
        if (auto content = m_files.TryRead(path + ending)) {
            const auto asset = loader(path + ending, std::move(*content));
            if (asset) asset->SetAssetName(FileName(path));
            return m_loaded[path] = asset;
        }
    }
    return nullptr;
}

std::shared_ptr<Asset> Resources::ReadFile(const std::string& path, ClassRegistry::Maker fallback) {
    if (const auto loaded = m_loaded.find(path); loaded != m_loaded.end()) return loaded->second;
    // Only a document is left out of the cache; files for other loaders fall through to LoadFile
    // and are kept.
    if (m_files.Has(path + ".json")) return LoadDocument(path, fallback, false);
    return LoadFile(path, fallback);
}

std::shared_ptr<Asset> Resources::LoadDocument(const std::string& path, ClassRegistry::Maker fallback, bool keep) {
    // The asset is kept, and is what the next load of this path gives.
    const Json document = m_documents.LoadOnce(path + ".json");
    // There is no resolver here, so object references read through this scope fail.
    const FieldScope scope{*this, [&] { return path + ".json"; }};
    const Field field(document, scope);
    const auto asset = Create(field, fallback);
    asset->SetAssetName(FileName(path));

    if (!keep) {
        Fill(*asset, field);
        return asset;
    }
    // Known before its fields are read, so that assets may name each other.
    m_loaded[path] = asset;
    // Assets that name each other may receive this one before its fields are complete and before
    // OnLoaded. On failure the entry goes, so that the next load starts anew instead of returning
    // a half-read asset.
    try {
        Fill(*asset, field);
    } catch (...) {
        m_loaded.erase(path);
        throw;
    }
    return asset;
}

std::shared_ptr<Asset> Resources::ReadInPlace(const Field& field, ClassRegistry::Maker fallback) {
    const auto asset = Create(field, fallback);
    Fill(*asset, field);
    return asset;
}

std::shared_ptr<Asset> Resources::Create(const Field& field, ClassRegistry::Maker fallback) const {
    const Json& json = field.Raw();
    // A given "type" settles the class, and an unknown one is an error even with a fallback.
    // Without it, "components" or "children" point to a template, tried ahead of the caller's
    // fallback.
    std::shared_ptr<Object> object = m_classes.Create(json["type"].AsString());
    if (!object && !json.Find("type") && (json.Find("components") || json.Find("children")))
        object = m_classes.Create("Template");
    if (!object && fallback && !json.Find("type")) object = fallback();
    // The registry also makes objects that are no assets; the cast turns those into null, and they
    // fail like an unknown name.
    auto asset = std::dynamic_pointer_cast<Asset>(object);
    if (!asset) field.Fail(json.Find("type") ? "unknown asset class " + json["type"].Dump() : "the field \"type\" is missing");
    return asset;
}

void Resources::FailMissing(std::string_view path, const std::type_info& type) {
    throw DataError(fmt::format("There is no {} at \"{}\"", TypeName(type), path));
}

}  // namespace Engine
