/*
 * Turns keys into the tag and layer names used in the scene, and sets of layer keys into masks.
 */
#include "game/contracts/battle/literal_keys.h"

#include "engine/scene/component.h"

namespace Orv {

std::string Tag::Name(Key key) {
    if (key == Key::OutOfMapWarningCollider) return "outOfMapWarningCol";
    return key == Key::OutOfMapCollider ? "outOfMapCol" : EnumName(key);
}

bool Tag::CompareTag(const SceneObject& object, Key key) {
    return object.Tag() == Name(key);
}

std::string Layer::Name(Key key) {
    return key == Key::IgnoreRaycast ? "Ignore Raycast" : EnumName(key);
}

LayerMask Layer::Mask(std::initializer_list<Key> keys) {
    LayerMask mask;
    // The layer's number is looked up by name, because the key's own value would set another bit.
    for (Key key : keys) mask = mask | LayerMask::OfLayer(Index(key));
    return mask;
}

}  // namespace Orv
