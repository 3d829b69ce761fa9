#pragma once

#include "engine/scene/component.h"
#include "game/ui_framework/tools/kel_measure.h"

namespace Engine {
class Camera;
class GridLayout;
class Physics;
class Text;
struct RaycastHit;
}  // namespace Engine

/// Searches in the tree of objects, and the arithmetic of placing things.
namespace Orv::KelTools {

/// Follows a path from the object, or failing that from any object below it.
SceneObject* FindDeepChild(SceneObject& parent, std::string_view path);

/// On the nearest ancestor that has one.
template <class T>
T* GetParentObject(const SceneObject& object) {
    return object.Parent() ? object.Parent()->GetComponentInParent<T>() : nullptr;
}

/// Without `allOfThem`, only the topmost of each branch.
template <class T>
std::vector<Handle<T>> GetChildObjects(const SceneObject& object, bool allOfThem) {
    std::vector<Handle<T>> found;
    for (const auto& child : object.Children()) {
        T* component = child->GetComponent<T>();
        if (component) found.emplace_back(component);
        if (!component || allOfThem) std::ranges::copy(GetChildObjects<T>(*child, allOfThem), std::back_inserter(found));
    }
    return found;
}

/// Of a row that is centred on 0.
float GetCenteredItemsPosition(int itemsCount, int itemIndex, float itemSize, float itemSpacing);
/// Of a row that begins at `startPos`.
float GetCenteredItemsPosition(int itemsCount, int itemIndex, float itemSize, float itemSpacing, float startPos);
/// Columns and rows, as the children lie now.
VectorI2 GetFlexibleSize(const GridLayout& grid);
/// Lowers the label's font size until each of the texts fits its width.
int GetPreferredFontSize(Text& label, const std::vector<std::string>& texts);
/// The title cut, with "...", to what `text` shows within `width` canvas units.
std::string FitTitle(const Text& text, std::string_view title, float width);

/// What the camera sees at a pixel; with `ignore`, not on the layer that ignores rays. None without a camera.
std::optional<RaycastHit> RayCastHit(const Camera* camera, Physics& physics, Vec2 pixel, bool ignore);
bool RayCastHit(const Camera* camera, Physics& physics, Vec2 pixel, const SceneObject& object);

/// Halves go to the even neighbour.
template <glm::length_t N>
glm::vec<N, float> Round(glm::vec<N, float> vector) {
    return glm::roundEven(vector);
}
/// Cuts towards zero.
Vec2 Clamp(Vec2 vector);
Vec3 Clamp(Vec3 vector);

}  // namespace Orv::KelTools
