/*
 * Flattens the trees of the root canvases into one list of graphics, each with its place, clip,
 * alpha and order. Add walks parents before children and hands down a copy of the place, so a
 * change reaches only the objects below. HitAt searches the finished list from its end, so later
 * items count as in front.
 */
#include "engine/canvas/paint/graphic_list.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/graphic.h"

namespace Engine {

GraphicList::GraphicList(std::span<Canvas* const> roots, Vec2 screenSize) : m_screen(Rect::FromMinMax({0, 0}, screenSize)) {
    for (Canvas* root : roots) {
        Add(root->Owner(),
            {.toScreen = root->ToScreen(), .rect = root->Area(), .clip = m_screen, .pixelsPerUnit = root->ScaleFactor()}, 0);
    }
    // Nested canvases can bring their own order. The stable sort keeps tree order among equals.
    if (!std::ranges::is_sorted(m_items, {}, &Item::order)) std::ranges::stable_sort(m_items, {}, &Item::order);
}

void GraphicList::Add(SceneObject& object, const ScreenPlace& parent, int order) {
    RectTransform& rect = RectTransform::Of(object);
    const RectTransform::Parts& parts = rect.GetParts();
    ScreenPlace place = parent;
    if (parts.group && parts.group->IsEnabled()) {
        place.alpha *= parts.group->Alpha();
        place.takesPointer &= parts.group->TakesPointer();
        // Leaves out everything below as well, which therefore takes no pointer either.
        if (place.alpha <= 0) return;
    }
    if (parts.canvas) {
        if (!parts.canvas->IsEnabled()) return;
        order = parts.canvas->Order();
        // A nested canvas starts again from the full screen, free of the clips above it.
        place.clip = m_screen;
    }
    place.rect = rect.LocalRectIn(parent.rect);
    place.toScreen = parent.toScreen * rect.ToParent(parent.rect);

    if (parts.graphic && parts.graphic->IsEnabled()) m_items.push_back({parts.graphic.Get(), place, order});
    // Set after the object's own graphic is listed, so it clips only the children.
    if (parts.clip && parts.clip->IsEnabled()) place.clip = place.VisiblePixels();
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject& child = object.Child(i); child.IsActive()) Add(child, place, order);
    }
}

SceneObject* GraphicList::HitAt(Vec2 pixels) const {
    const auto hit = std::find_if(m_items.rbegin(), m_items.rend(), [pixels](const Item& item) {
        const ScreenPlace& place = item.place;
        return item.graphic->IsHitTarget() && place.takesPointer && place.clip.Contains(pixels) &&
               place.rect.Contains(place.toScreen.InversePoint(pixels));
    });
    return hit == m_items.rend() ? nullptr : &hit->graphic->Owner();
}

}  // namespace Engine
