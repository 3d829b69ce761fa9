/*
 * Finds, names, places, clears and re-layers objects in a scene's tree. GetObjectByNameInChildren
 * and FindRecursive search a flat list of the subtree, while FindRecursively and
 * FindRecursivelyArray look at an object's children before going below them, so the same name can
 * lead to different objects. The axis setters read a whole position, replace one component through
 * With and write it back. The pointers that the searches return own nothing.
 */
#include "game/foundation/helpers/scene_helpers.h"

#include "engine/scene/layers.h"

namespace Orv {
namespace {

// The first match in the given order wins, so the caller's ordering decides between objects of the
// same name. Entries must not be null, because the search reads the name through each pointer.
SceneObject* FirstNamed(std::span<SceneObject* const> objects, std::string_view name) {
    const auto found = std::ranges::find(objects, name, &SceneObject::Name);
    return found == objects.end() ? nullptr : *found;
}

// The vector is taken by value, so the caller's own stays unchanged. Axes 0, 1 and 2 are x, y and
// z.
Vec3 With(Vec3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

void MiscTools::SetObjectsActivity(std::span<const Handle<SceneObject>> objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->SetActive(active);
    }
}

std::string MiscTools::GetFullTransformName(const SceneObject* object) {
    if (!object) return "(null)";
    // The recursion climbs to the root first and adds names on the way back. It passes only
    // parents that exist, so "(null)" can come only from the outermost call.
    return object->Parent() ? GetFullTransformName(object->Parent()) + "/" + object->Name() : object->Name();
}

void GameObjectExtensions::RemoveComponents(SceneObject& object, std::initializer_list<std::type_index> ignore) {
    for (const auto& handle : object.GetComponents<Component>()) {
        Component& component = *handle;
        // typeid of a reference gives the object's real class, so a component derived from an
        // ignored class is still destroyed.
        if (std::ranges::count(ignore, std::type_index(typeid(component))) == 0) component.DestroyComponent();
    }
}

SceneObject* Additions::GetObjectByNameInChildren(SceneObject* object, std::string_view name) {
    if (!object) return nullptr;
    const auto subtree = object->Subtree();
    // The first entry is dropped because Subtree puts the object itself there. The list needs its
    // own variable, since the span only points into it.
    return FirstNamed(std::span(subtree).subspan(1), name);
}

namespace TransformExtensions {

// `local` governs position and rotation only; the scale is reset relative to the parent either
// way.
void Reset(SceneObject& object, bool local) {
    ResetPosition(object, local);
    ResetRotation(object, local);
    ResetScale(object);
}

void ResetPosition(SceneObject& object, bool local) {
    local ? object.SetLocalPosition(Vec3(0)) : object.SetPosition(Vec3(0));
}

void ResetRotation(SceneObject& object, bool local) {
    // The first number is w, so this is no rotation.
    const Quat identity(1, 0, 0, 0);
    local ? object.SetLocalRotation(identity) : object.SetRotation(identity);
}

void ResetScale(SceneObject& object) {
    object.SetLocalScale(Vec3(1));
}

// SetX, SetY and SetZ work on the world position. Under a turned parent, one call can therefore
// change several components of the local position.
void SetX(SceneObject& object, float value) {
    object.SetPosition(With(object.Position(), 0, value));
}
void SetY(SceneObject& object, float value) {
    object.SetPosition(With(object.Position(), 1, value));
}
void SetZ(SceneObject& object, float value) {
    object.SetPosition(With(object.Position(), 2, value));
}
void SetLocalX(SceneObject& object, float value) {
    object.SetLocalPosition(With(object.LocalPosition(), 0, value));
}
void SetLocalY(SceneObject& object, float value) {
    object.SetLocalPosition(With(object.LocalPosition(), 1, value));
}
void SetLocalZ(SceneObject& object, float value) {
    object.SetLocalPosition(With(object.LocalPosition(), 2, value));
}

void DestroyChildren(SceneObject& object) {
    for (const auto& child : object.Children()) child->Destroy();
}

void DeleteChildren(SceneObject& object) {
    // Counting down means that a child that leaves the list does not shift those still to come.
    // Three children are visited as 2, 1, 0, and none at all when the count is 0.
    for (int index = object.ChildCount(); index-- > 0;) object.Child(index).Destroy();
}

std::vector<SceneObject*> GetAllChildren(SceneObject& object, bool includeSelf, bool sortByHierarchy) {
    auto all = object.Subtree(Search::ActiveOnly);
    if (!includeSelf) std::erase(all, &object);
    // Sibling places repeat from one parent to the next, and the stable sort keeps tree order
    // among equals. If A has children A1 and A2, and B follows A, the places are 0, 0, 1, 1 and
    // the order is A, A1, A2, B.
    if (sortByHierarchy) std::ranges::stable_sort(all, {}, &SceneObject::SiblingIndex);
    return all;
}

SceneObject* FindRecursive(SceneObject& object, std::string_view name) {
    // The temporary list lives until the call returns, and the result points to the scene object,
    // not into the list.
    return FirstNamed(GetAllChildren(object), name);
}

int GetDepth(const SceneObject& object) {
    // Each parent adds one, so a root's grandchild has depth 2.
    return object.Parent() ? GetDepth(*object.Parent()) + 1 : 0;
}

}  // namespace TransformExtensions
std::string MiscTools::GetGameObjectPath(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    return (parent != nullptr ? GetGameObjectPath(*parent) : "") + "/" + object.Name();
}

SceneObject* MiscTools::GetTopParentTransform(SceneObject* object) {
    while (object != nullptr && object->Parent() != nullptr) object = object->Parent();
    return object;
}

void MiscTools::ChangeLayersRecursively(SceneObject& object, int layer, std::span<const std::string> ignoreTags) {
    // The test comes before the layer is set, so a tagged object ends its whole branch. Without
    // the check for empty tags, an empty entry would match an object whose own tag is empty.
    if (std::ranges::any_of(ignoreTags, [&](const std::string& tag) { return !tag.empty() && tag == object.Tag(); })) return;
    object.SetLayer(layer);
    for (const auto& child : object.Children()) ChangeLayersRecursively(*child, layer, ignoreTags);
}

void MiscTools::ChangeLayersRecursively(SceneObject& object, std::string_view layerName) {
    // The name is looked up once here, and the recursion then carries the number.
    ChangeLayersRecursively(object, LayerIndex(layerName), {});
}

std::string ExtensionMethods::GetName(const SceneObject* object) {
    return object != nullptr ? object->Name() : "Null";
}

// A direct child beats a deeper match, but below that the first branch is searched to its end
// before the next. With A/B/X and C/X under the object, the result is the X under B, although the
// other is nearer.
SceneObject* ExtensionMethods::FindRecursively(SceneObject& object, std::string_view name) {
    for (int index = 0; index < object.ChildCount(); ++index)
        if (object.Child(index).Name() == name) return &object.Child(index);
    for (int index = 0; index < object.ChildCount(); ++index)
        if (SceneObject* found = FindRecursively(object.Child(index), name)) return found;
    return nullptr;
}

std::vector<SceneObject*> ExtensionMethods::FindRecursivelyArray(SceneObject* object, std::string_view name) {
    if (object == nullptr) return {};
    // A match among the children ends this branch with that one result: further children of the
    // same name and matches deeper down are left out. The result can hold several objects only
    // when they come from separate branches.
    for (int index = 0; index < object->ChildCount(); ++index)
        if (object->Child(index).Name() == name) return {&object->Child(index)};
    std::vector<SceneObject*> found;
    for (int index = 0; index < object->ChildCount(); ++index)
        std::ranges::copy(FindRecursivelyArray(&object->Child(index), name), std::back_inserter(found));
    return found;
}

}  // namespace Orv
