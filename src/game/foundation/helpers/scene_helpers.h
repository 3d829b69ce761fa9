#pragma once

#include <span>
#include <typeindex>

#include "engine/scene/component.h"
#include "game/foundation/prelude.h"

namespace Orv {

namespace MiscTools {

/// Passes over those that are gone.
void SetObjectsActivity(std::span<const Handle<SceneObject>> objects, bool active);
/// "root/child/grandchild", or "(null)".
std::string GetFullTransformName(const SceneObject* object);
/// "/root/child/grandchild": a slash before each name.
std::string GetGameObjectPath(const SceneObject& object);
/// The object itself when it has no parent; null for null.
SceneObject* GetTopParentTransform(SceneObject* object);
/// Puts the object and all below it on a layer, but stops at an object that wears one of the tags: neither it nor those below
/// it change. Empty tags match nothing.
void ChangeLayersRecursively(SceneObject& object, int layer, std::span<const std::string> ignoreTags);
/// Puts the object and all below it on the named layer.
void ChangeLayersRecursively(SceneObject& object, std::string_view layerName);

}  // namespace MiscTools

namespace GameObjectExtensions {

/// Destroys all of an object's components but those of exactly these classes.
void RemoveComponents(SceneObject& object, std::initializer_list<std::type_index> ignore = {});

}  // namespace GameObjectExtensions

namespace ExtensionMethods {

/// The object's component of that class, or a new one added to it.
template <class T>
T& GetOrAdd(SceneObject& object) {
    return object.GetOrAddComponent<T>();
}

/// "Null" for no object.
std::string GetName(const SceneObject* object);
/// A child of that name, or else the first found below each child in turn, depth first; inactive ones too.
SceneObject* FindRecursively(SceneObject& object, std::string_view name);
/// The child of that name when there is one, or else all that are found below the children, in their order.
std::vector<SceneObject*> FindRecursivelyArray(SceneObject* object, std::string_view name);

}  // namespace ExtensionMethods

namespace HelpTools {

/// The object's component of that class, or a new one added to it.
template <class T>
T& AddComponentIfNotPresent(SceneObject& object) {
    return object.GetOrAddComponent<T>();
}

}  // namespace HelpTools

namespace Additions {

/// Depth first, inactive ones too; the object itself does not count.
SceneObject* GetObjectByNameInChildren(SceneObject* object, std::string_view name);

}  // namespace Additions

namespace TransformExtensions {

/// Back to the origin, unrotated and of scale 1: its parent's origin, or the world's.
void Reset(SceneObject& object, bool local = true);
void ResetPosition(SceneObject& object, bool local = true);
void ResetRotation(SceneObject& object, bool local = true);
void ResetScale(SceneObject& object);

void SetX(SceneObject& object, float value);
void SetY(SceneObject& object, float value);
void SetZ(SceneObject& object, float value);
void SetLocalX(SceneObject& object, float value);
void SetLocalY(SceneObject& object, float value);
void SetLocalZ(SceneObject& object, float value);

/// From the first child to the last, and from the last to the first.
void DestroyChildren(SceneObject& object);
void DeleteChildren(SceneObject& object);

/// The active descendants, parents first, or else by their places among their siblings.
std::vector<SceneObject*> GetAllChildren(SceneObject& object, bool includeSelf = true, bool sortByHierarchy = false);
/// Among the object itself and its active descendants.
SceneObject* FindRecursive(SceneObject& object, std::string_view name);
/// 0 at the top of a scene.
int GetDepth(const SceneObject& object);

}  // namespace TransformExtensions
}  // namespace Orv
