/*
 * Works out rectangles from anchors, pivot, size delta and position, and composes their transforms
 * up to the root canvas. Results are not stored: ToScreen climbs through ParentRect on each call
 * until RootCanvasOn finds the top, and LocalRect climbs only while anchors are apart. Edits to
 * what a layout reads run inside Changing, which touches LayoutInputs only for rectangles marked
 * by MarkFeedsLayout. Layouts place a rectangle through TakeSlot and TakeSpan, which remember the
 * last place given on each axis.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/assets/fields.h"
#include "engine/canvas/alignment.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout/content_fit.h"
#include "engine/canvas/layout/layout_group.h"
#include "engine/canvas/layout/layout_pass.h"

namespace Engine {
namespace {

/// The canvas of an object that is the top of one.
Canvas* RootCanvasOn(const SceneObject& object) {
    const SceneObject* parent = object.Parent();
    if (parent && RectTransform::Find(*parent)) return nullptr;
    auto* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->IsRoot() ? canvas : nullptr;
}

}  // namespace

std::optional<Insets> Insets::FromJson(const Json& json) {
    if (json.IsNumber()) return Insets{json.AsFloat(), json.AsFloat(), json.AsFloat(), json.AsFloat()};
    const Json::ItemList& items = json.Items();
    if ((items.size() != 2 && items.size() != 4) || !std::ranges::all_of(items, &Json::IsNumber)) return {};
    // The index wraps, so [10, 4] is read as left 10, top 4, right 10, bottom 4.
    const auto at = [&](std::size_t index) { return items[index % items.size()].AsFloat(); };
    return Insets{at(0), at(1), at(2), at(3)};
}

RectTransform* RectTransform::Find(const SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (typeid(component) == typeid(RectTransform)) return static_cast<RectTransform*>(&component);
    }
    return nullptr;
}

RectTransform& RectTransform::Of(SceneObject& object) {
    RectTransform* rect = Find(object);
    return rect ? *rect : object.AddComponent<RectTransform>();
}

void RectTransform::Describe(Fields& fields) {
    Changing([&] {
        const Vec2 side = ReadAlignment(fields, "anchor", Vec2(0.5f));
        std::array<std::optional<float>, 2> size;
        fields.Optional("size", size);
        auto& [width, height] = size;
        fields.Optional("width", width);
        fields.Optional("height", height);
        Insets margin;
        fields.Optional("margin", margin);
        // The alignment, size and margin set a full starting state for both axes, position
        // included. The fields below then adjust it, so they must come after.
        PlaceAxis(kHorizontal, side.x, width, margin);
        PlaceAxis(kVertical, side.y, height, margin);

        fields.Optional("min", m_anchorMin);
        fields.Optional("max", m_anchorMax);
        if (Vec2 shift; fields.Optional("pos", shift)) m_position += shift;
        // Shifting the position by the change of pivot keeps the rectangle where it was. With a
        // size delta of 100, moving the pivot from 0.5 to 0 shifts the position by -50.
        if (Vec2 pivot; fields.Optional("pivot", pivot)) m_position += (pivot - std::exchange(m_pivot, pivot)) * m_sizeDelta;
        fields.Optional("grow", m_grow);
        fields.Optional("free", m_isFree);
    });
}

void RectTransform::PlaceAxis(int axis, float side, std::optional<float> size, const Insets& margin) {
    m_pivot[axis] = side;
    m_anchorMin[axis] = size ? side : 0;
    m_anchorMax[axis] = size ? side : 1;
    m_sizeDelta[axis] = size.value_or(-margin.Total()[axis]);
    m_position[axis] = Lerp(margin.Low()[axis], -margin.High()[axis], side);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Changing([&] {
        m_anchorMin = min;
        m_anchorMax = max;
    });
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    Changing([&] {
        m_sizeDelta = max - min;
        m_position = min + m_sizeDelta * m_pivot;
    });
}

RectTransform* RectTransform::ParentRect() const {
    SceneObject* parent = Owner().Parent();
    // Of adds a rectangle to a parent that has none, so even this const query can change the
    // parent object.
    return parent && !RootCanvasOn(Owner()) ? &Of(*parent) : nullptr;
}

Rect RectTransform::ParentLocalRect() const {
    if (const RectTransform* parent = ParentRect()) return parent->LocalRect();
    const Canvas* canvas = RootCanvasOn(Owner());
    return canvas ? canvas->Area() : Rect{};
}

Rect RectTransform::LocalRectIn(const Rect& parent) const {
    const Vec2 size = parent.Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    return {-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
}

Rect RectTransform::LocalRect() const {
    // When the anchors coincide on both axes, the parent's size is multiplied by zero, so an empty
    // rectangle serves and the climb is saved.
    return LocalRectIn(m_anchorMin == m_anchorMax ? Rect{} : ParentLocalRect());
}

Vec2 RectTransform::Size() const {
    return LocalRect().Size();
}

void RectTransform::SetSize(int axis, float size) {
    Changing([&] {
        // The span is what the anchors already give. In a parent 400 wide with anchors 0 and 1, a
        // size of 300 needs a delta of -100.
        const float span = IsStretched(axis) ? ParentLocalRect().Size()[axis] * (m_anchorMax[axis] - m_anchorMin[axis]) : 0;
        m_sizeDelta[axis] = size - span;
    });
}

void RectTransform::SetSize(Vec2 size) {
    for (int axis : {kHorizontal, kVertical}) SetSize(axis, size[axis]);
}

Vec2 RectTransform::AnchorPoint(const Rect& parent) const {
    return parent.Min() + parent.Size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

Vec2 RectTransform::LocalPosition() const {
    return AnchorPoint(ParentLocalRect()) + m_position;
}

void RectTransform::SetLocalPosition(Vec2 position) {
    m_position = position - AnchorPoint(ParentLocalRect());
}

Affine RectTransform::ToParent(const Rect& parent) const {
    const Vec3& scale = Owner().LocalScale();
    const Quat& rotation = Owner().LocalRotation();
    const Vec2 origin = AnchorPoint(parent) + m_position;
    // A unit quaternion with w of 1 is no rotation, so the axes need only scaling.
    if (rotation.w == 1) return {{scale.x, 0}, {0, scale.y}, origin};
    return {Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y, origin};
}

Affine RectTransform::ParentToScreen() const {
    if (const RectTransform* parent = ParentRect()) return parent->ToScreen();
    const Canvas* canvas = RootCanvasOn(Owner());
    return canvas ? canvas->ToScreen() : Affine{};
}

Affine RectTransform::ToScreen() const {
    return ParentToScreen() * ToParent(ParentLocalRect());
}

void RectTransform::SetScreenPosition(Vec2 pixels) {
    // A parent transform that cannot be inverted to a finite x leaves the position as it was.
    if (const Vec2 local = ParentToScreen().InversePoint(pixels); std::isfinite(local.x)) SetLocalPosition(local);
}

void RectTransform::ForceLayout() {
    LayoutPass(Owner()).Run();
}

void RectTransform::TakeSlot(int axis, float start, float size) {
    Changing([&] {
        // Returning here keeps any position set since the last identical slot. The first call on
        // an axis has no stored slot to match, so it goes through.
        if (std::exchange(m_slots[axis], Vec2(start, size)) == Vec2(start, size)) return;
        m_anchorMin[axis] = m_anchorMax[axis] = axis == kHorizontal ? 0 : 1;
        m_sizeDelta[axis] = size;
        // Slots count down from the top while y runs up. Start 20 and size 30 with pivot 0.5 give
        // -50 + 15 = -35 vertically, but 20 + 15 = 35 horizontally.
        m_position[axis] = (axis == kHorizontal ? start : -start - size) + size * m_pivot[axis];
    });
}

void RectTransform::TakeSpan(int axis, const Insets& padding) {
    Changing([&] {
        const Vec2 slot(padding.Low()[axis], -padding.Total()[axis]);
        if (std::exchange(m_slots[axis], slot) == slot) return;
        m_anchorMin[axis] = 0;
        m_anchorMax[axis] = 1;
        m_sizeDelta[axis] = slot.y;
        m_position[axis] = slot.x + slot.y * m_pivot[axis];
    });
}

void RectTransform::Pin(int axis) {
    Changing([&] {
        if (!IsStretched(axis)) return;
        // The size has to be read while the anchors are still apart, since it includes their span.
        m_sizeDelta[axis] = Size()[axis];
        // This is the point that AnchorPoint computes, so m_position stays valid. Anchors 0 and 1
        // with pivot 0.25 both become 0.25.
        m_anchorMin[axis] = m_anchorMax[axis] = LerpUnclamped(m_anchorMin[axis], m_anchorMax[axis], m_pivot[axis]);
    });
}

void RectTransform::MarkFeedsLayout() {
    // The walk stops at the first rectangle already marked, because the walk that marked it went
    // on to its ancestors.
    RectTransform* rect = this;
    while (rect && !std::exchange(rect->m_feedsLayout, true)) rect = rect->ParentRect();
}

const RectTransform::Parts& RectTransform::GetParts() {
    const Handle<Component> newest = Owner().ComponentAt(Owner().ComponentCount() - 1);
    // The lookups are repeated only when the last component in the list differs from the one seen
    // on the previous call.
    if (std::exchange(m_newestComponent, newest) == newest) return m_parts;
    m_parts = {GetComponent<Canvas>(),      GetComponent<CanvasGroup>(),      GetComponent<ClipRect>(),
               GetComponent<Graphic>(),     GetComponent<LayoutGroup>(),      GetComponent<ContentFit>(),
               GetComponent<IMeshEffect>(), GetComponent<IMaterialModifier>()};
    return m_parts;
}

}  // namespace Engine
