/*
 * Answers whether a catalogued file can give an asset of a wanted type, and loads it. Holds may
 * say yes without knowing, so Load checks the class again. The blank object that Holds makes stays
 * in the location, which spares later calls the reading.
 */
#include "engine/catalog/asset_location.h"

#include "engine/assets/resources.h"

namespace Engine {
namespace {

std::shared_ptr<const Object> MakeSpecimen(Resources& resources, const std::string& file) {
    const Json document = resources.Documents().Load(file);
    const bool isTemplate = document.Contains("components") || document.Contains("children");
    return resources.Classes().Create(document["type"].AsString(isTemplate ? "Template" : ""));
}

}  // namespace

bool AssetLocation::Holds(const AssetType& type) const {
    // What is still to be downloaded cannot be looked into, so it passes for any type.
    if (!type.accepts || !IsOnDevice()) return true;
    if (!file.ends_with(".json")) {
        const auto asset = resources->LoadFile(WithoutEnding(file));
        return asset && type.accepts(*asset);
    }
    if (!specimen) specimen = MakeSpecimen(*resources, file);
    // A file that names no class passes too, and Load hands over the maker for it.
    return !*specimen || type.accepts(**specimen);
}

bool AssetLocation::IsOnDevice() const {
    return !remote || resources->Files().Has(file);
}

std::shared_ptr<Asset> AssetLocation::Load(const AssetType& type) const {
    auto asset = resources->LoadFile(WithoutEnding(file), type.make);
    if (!asset || (type.accepts && !type.accepts(*asset))) throw DataError(file + ": not an asset of the class asked for");
    return asset;
}

std::string AssetKey::ToString() const {
    if (auto* text = std::get_if<std::string>(&value)) return *text;
    if (auto* id = std::get_if<int>(&value)) return std::to_string(*id);
    const AssetLocation* location = std::get<const AssetLocation*>(value);
    return location ? location->address : "";
}

std::string WithoutEnding(std::string_view path) {
    // A slash found last means that the name has no ending: "a.b/c" stays whole, while "a/b.c"
    // gives "a/b".
    const size_t mark = path.find_last_of("./");
    return std::string(mark != path.npos && path[mark] == '.' ? path.substr(0, mark) : path);
}

}  // namespace Engine
