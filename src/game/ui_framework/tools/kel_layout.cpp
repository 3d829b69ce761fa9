/*
 * Helpers for finding objects in the scene tree, placing items in rows, fitting texts into a width
 * and casting rays from a screen pixel. Most only read the scene and return a value, but
 * GetPreferredFontSize runs a layout and changes the label it is given. The functions that measure
 * depend on the current state of the canvas.
 */
#include "game/ui_framework/tools/kel_layout.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/layout/grid_layout.h"
#include "engine/canvas/text.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv::KelTools {

SceneObject* FindDeepChild(SceneObject& parent, std::string_view path) {
    for (SceneObject* object : parent.Subtree()) {
        if (SceneObject* found = object->Find(path)) return found;
    }
    return nullptr;
}

float GetCenteredItemsPosition(int itemsCount, int itemIndex, float itemSize, float itemSpacing) {
    // Offsets count from the middle index, which lies between two items when the count is even.
    // With size 100 and spacing 10, three items lie at -110, 0 and 110, and two at -55 and 55.
    return (itemSize + itemSpacing) * (static_cast<float>(itemIndex) - static_cast<float>(itemsCount - 1) / 2);
}

float GetCenteredItemsPosition(int, int itemIndex, float itemSize, float itemSpacing, float startPos) {
    return startPos + (itemSize + itemSpacing) * static_cast<float>(itemIndex);
}

VectorI2 GetFlexibleSize(const GridLayout& grid) {
    const int count = grid.Owner().ChildCount();
    if (count == 0) return {};
    // The column count is read from where the children lie, so the grid must have been laid out
    // before. The first row ends at the first child that is not further right than the one before
    // it.
    const auto left = [&](int index) { return RectTransform::Of(grid.Owner().Child(index)).AnchoredPosition().x; };
    int columns = 1;
    while (columns < count && left(columns) > left(columns - 1)) ++columns;
    // Rounds up, so a last row that is partly filled counts: 7 children in 3 columns make 3 rows.
    return {columns, (count + columns - 1) / columns};
}

int GetPreferredFontSize(Text& label, const std::vector<std::string>& texts) {
    constexpr int kMostSteps = 9;
    constexpr float kStep = 5;
    // The label's width is compared below, so the layout has to be up to date first.
    label.GetWorld().Get<CanvasSystem>().Layout();
    for (const std::string& text : texts) {
        // The size carries over from text to text and is not restored, so the label ends with the
        // size that the most demanding text needed. Each text may lower it by nine steps of 5 at
        // most, and no step is taken from 5 or below.
        for (int step = 0; step < kMostSteps && label.FontSize() > kStep && label.PreferredWidth(text) > label.Rect().Width();
             ++step) {
            label.SetFontSize(label.FontSize() - kStep);
        }
    }
    return FloorToInt(label.FontSize());
}

std::string FitTitle(const Text& text, std::string_view title, float width) {
    // Cutting whole code points keeps a character of several bytes from being split.
    std::u32string characters = ToUtf32(title);
    bool isCut = false;
    while (!characters.empty() && text.PreferredWidth(ToUtf8(characters)) > width) {
        characters.pop_back();
        isCut = true;
    }
    if (!isCut) return std::string(title);
    // The dots take the room of one more character.
    if (!characters.empty()) characters.pop_back();
    return ToUtf8(characters) + "...";
}

std::optional<RaycastHit> RayCastHit(const Camera* camera, Physics& physics, Vec2 pixel, bool ignore) {
    if (!camera) return std::nullopt;
    const LayerMask layers = ignore ? ~LayerMask::Of({"Ignore Raycast"}) : LayerMask::All();
    return physics.Raycast(camera->ScreenPointToRay(pixel), kInfinity, layers);
}

bool RayCastHit(const Camera* camera, Physics& physics, Vec2 pixel, const SceneObject& object) {
    const auto hit = RayCastHit(camera, physics, pixel, true);
    // Only the object that owns the hit collider counts, so a hit on a child's collider gives
    // false for its parent. A missing camera gives false as well.
    return hit && &hit->collider->Owner() == &object;
}

Vec2 Clamp(Vec2 vector) {
    KelDebug::Log(KelDebug::Source::Temp, "Clamp {0} {1}", vector.x, std::trunc(vector.x));
    // (-1.7, 2.9) becomes (-1, 2); no range is applied.
    return glm::trunc(vector);
}

Vec3 Clamp(Vec3 vector) {
    return glm::trunc(vector);
}

}  // namespace Orv::KelTools
