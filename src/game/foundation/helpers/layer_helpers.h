#pragma once

#include "engine/scene/world.h"
#include "game/foundation/prelude.h"

namespace Orv {

namespace MiscTools {

/// An unknown name stands for the last layer.
LayerMask GetLayerMask(std::initializer_list<std::string_view> names);

/// These take the layer modulo 32.
constexpr LayerMask ExcludeLayerFromMask(LayerMask mask, int layer) {
    return mask & ~LayerMask::OfLayer(layer & (kLayerCount - 1));
}
constexpr bool CheckIfLayerInMask(LayerMask mask, int layer) {
    return mask.Contains(layer);
}

/// By the layer's name.
inline bool CheckIfLayerInMask(LayerMask mask, std::string_view layerName) {
    return mask.Contains(LayerIndex(layerName));
}
/// Logs the mask's name and number, then a line for each of its layers.
void ShowMaskLayers(std::string_view maskName, LayerMask mask);

inline LayerMask ExcludeLayersFromMask(LayerMask mask, std::initializer_list<std::string_view> names) {
    return mask & ~GetLayerMask(names);
}

}  // namespace MiscTools

namespace ExtensionMethods {

/// Puts the object and all below it on a layer, but for those whose layer is in `ignore`.
void SetLayer(SceneObject* object, int layer, LayerMask ignore = {});

}  // namespace ExtensionMethods

}  // namespace Orv
