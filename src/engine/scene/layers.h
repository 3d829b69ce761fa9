#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

class Field;

constexpr int kLayerCount = 32;

/// The number of a layer: its place in data/layers.json. An unknown name throws a `DataError`.
int LayerIndex(std::string_view name);
/// Empty for a layer without a name.
std::string LayerName(int layer);

/// A set of layers. Files give it as a list of names, or as "all".
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask OfLayer(int layer) { return {1u << layer}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    /// The layer is taken modulo 32, so that layer 33 is layer 1.
    constexpr bool Contains(int layer) const { return (bits >> (layer & (kLayerCount - 1))) & 1u; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

int ReadLayer(const Field& field);
void ReadField(const Field& field, LayerMask& target);

}  // namespace Engine
