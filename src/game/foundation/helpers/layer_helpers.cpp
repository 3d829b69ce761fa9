/*
 * Builds layer masks from names, logs the layers of a mask, and moves an object with its subtree
 * to another layer.
 */
#include "game/foundation/helpers/layer_helpers.h"

#include "game/foundation/helpers/collection_helpers.h"

namespace Orv {

LayerMask MiscTools::GetLayerMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        // Layer masks are made in static initialisers and by helpers that no container reaches.
        const int layer = ArrayExtensions::IndexOf(World::Current().LayerNames(), name);
        // An unknown name has index -1 and falls back to the last layer, so it still adds a layer
        // to the mask.
        mask = mask | LayerMask::OfLayer(layer < 0 ? kLayerCount - 1 : layer);
    }
    return mask;
}

void MiscTools::ShowMaskLayers(std::string_view maskName, LayerMask mask) {
    Log::Info("Layers for mask '{0} ({1})':", maskName, mask.bits);
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (mask.Contains(layer)) Log::Info("{0} ({1})", LayerName(layer), layer);
}

void ExtensionMethods::SetLayer(SceneObject* object, int layer, LayerMask ignore) {
    if (!object) return;
    for (SceneObject* each : object->Subtree()) {
        // An ignored object keeps its layer, but its descendants are still tested one by one.
        if (!ignore.Contains(each->Layer())) each->SetLayer(layer);
    }
}

}  // namespace Orv
