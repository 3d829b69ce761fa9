/*
 * Moves controls into another window and back by keeping a stack of the places they left. Lift
 * records a place and then reparents, and ReturnAll unwinds the stack from its top.
 */
#include "game/ui_layer/tools/lifted_controls.h"

#include "engine/canvas/rect_transform.h"
#include "engine/scene/scene_object.h"
#include "game/ui_layer/screens/bk_controller.h"

namespace Orv {

void LiftedControls::Reparent(RectTransform& rect, SceneObject& parent) {
    // Read before pinning and reparenting, since the position on screen depends on both anchors
    // and parent.
    const Vec2 pivot = rect.ScreenPosition();
    for (const int axis : {kHorizontal, kVertical}) {
        if (rect.IsStretched(axis)) rect.Pin(axis);
    }
    rect.Owner().SetParent(&parent, Keep::LocalPose);
    rect.SetScreenPosition(pivot);
}

void LiftedControls::Lift(BKController& control, SceneObject& into) {
    SceneObject* parent = control.Owner().Parent();
    if (!parent) return;
    RectTransform& rect = control.Rect();
    // Recorded before Reparent, which changes the parent and may change the anchors.
    m_places.push_back({.control = control,
                        .parent = *parent,
                        .sibling = control.Owner().SiblingIndex(),
                        .position = rect.AnchoredPosition(),
                        .anchorMin = rect.AnchorMin(),
                        .anchorMax = rect.AnchorMax(),
                        .sizeDelta = rect.SizeDelta()});
    Reparent(rect, into);
}

void LiftedControls::ReturnAll() {
    while (!m_places.empty()) {
        const Place place = m_places.back();
        m_places.pop_back();
        // If the control or its old parent is gone, its record is dropped and the rest are still
        // returned.
        if (!place.control || !place.parent) continue;
        RectTransform& rect = place.control->Rect();
        rect.Owner().SetParent(place.parent.Get(), Keep::LocalPose);
        // The index counts among the old parent's children, so the parent is set first.
        rect.Owner().SetSiblingIndex(place.sibling);
        rect.SetAnchors(place.anchorMin, place.anchorMax);
        rect.SetSizeDelta(place.sizeDelta);
        // Comes last because an anchored position is measured from the anchors.
        place.control->SetPositionSimple(place.position);
    }
}

BKController* LiftedControls::Control(int index) const {
    return index >= 0 && index < Count() ? m_places[index].control.Get() : nullptr;
}

}  // namespace Orv
