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

}  // namespace MiscTools

namespace GameObjectExtensions {

/// Destroys all of an object's components but those of exactly these classes.
void RemoveComponents(SceneObject& object, std::initializer_list<std::type_index> ignore = {});

}  // namespace GameObjectExtensions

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
