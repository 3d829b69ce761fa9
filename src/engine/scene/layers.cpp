#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

std::optional<int> FindLayer(std::string_view name) {
    // Layer names are the running world's, and a mask is made from names anywhere.
    const auto& names = World::Current().LayerNames();
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

}  // namespace

int LayerIndex(std::string_view name) {
    const auto layer = FindLayer(name);
    if (!layer) throw DataError(fmt::format("layers.json has no layer \"{}\"", name));
    return *layer;
}

std::string LayerName(int layer) {
    // Layer names are the running world's, and a mask is made from names anywhere.
    const auto& names = World::Current().LayerNames();
    return layer >= 0 && layer < std::ssize(names) ? names[layer] : "";
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | OfLayer(LayerIndex(name));
    return mask;
}

int ReadLayer(const Field& field) {
    const auto layer = FindLayer(field.As<std::string>());
    field.Expect(layer.has_value(), "a name from layers.json");
    return *layer;
}

void ReadField(const Field& field, LayerMask& target) {
    const bool isAll = field.Raw().AsString() == "all";
    field.Expect(isAll || field.Raw().IsArray(), "a list of layers");
    target = isAll ? LayerMask::All() : LayerMask{};
    for (std::size_t i = 0; i < field.Raw().Items().size(); ++i) target = target | LayerMask::OfLayer(ReadLayer(field.Item(i)));
}

}  // namespace Engine
