/*
 * Keeps a record for each pointer id and turns its moves, presses and releases into handler calls.
 * Move has to come first, since it sets the hovered chain from which Press, Release and Wheel take
 * their target. Press fixes who holds the press and who may drag; later moves go to that drag
 * handler even when the pointer has left it, until Release or Remove lets go.
 */
#include "engine/canvas/events/pointer_router.h"

#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/events/dispatch.h"
#include "engine/canvas/events/focus.h"

namespace Engine {
namespace {

constexpr float kDragThreshold = 8;  ///< Pixels.

bool Holds(const std::vector<Handle<SceneObject>>& objects, const Handle<SceneObject>& object) {
    return std::ranges::find(objects, object) != objects.end();
}

}  // namespace

void PointerRouter::Move(int id, Vec2 position, SceneObject* target) {
    // A new pointer starts at the given position, so its first delta is zero and cannot count as a
    // jump.
    Pointer& pointer = m_pointers.try_emplace(id, Pointer{.event = {.pointer = id, .position = position}}).first->second;
    pointer.event.delta = position - std::exchange(pointer.event.position, position);
    Hover(pointer, target);
    if (pointer.draggable && pointer.event.delta != Vec2(0)) Drag(pointer);
}

void PointerRouter::Hover(Pointer& pointer, SceneObject* target) {
    std::vector<Handle<SceneObject>> hovered;
    for (SceneObject* object = target; object; object = object->Parent()) hovered.emplace_back(object);
    // The new chain is stored before handlers run. Going from one child to its sibling leaves
    // their parent in both chains, so it hears neither exit nor enter.
    const auto before = std::exchange(pointer.hovered, hovered);
    for (const auto& object : before) {
        if (!Holds(hovered, object)) Dispatch(object.Get(), &IPointerHandler::OnPointerExit, pointer.event);
    }
    for (const auto& object : hovered) {
        if (!Holds(before, object)) Dispatch(object.Get(), &IPointerHandler::OnPointerEnter, pointer.event);
    }
}

void PointerRouter::Drag(Pointer& pointer) {
    if (!pointer.isDragging) {
        const bool dragsItself = pointer.draggable == pointer.pressed;
        // The play lets a button inside a draggable list still be clicked: pressed at x 100, it
        // stays pressed at 105, and at 109 the list takes over. An object that handles both starts
        // at the first movement.
        if (!dragsItself && Distance(pointer.event.position, pointer.event.pressPosition) < kDragThreshold) return;
        pointer.isDragging = true;
        // Emptying pressed keeps Release from sending a second OnPointerUp or a click.
        if (!dragsItself) Dispatch(std::exchange(pointer.pressed, {}).Get(), &IPointerHandler::OnPointerUp, pointer.event);
        Dispatch(pointer.draggable.Get(), &IDragHandler::OnBeginDrag, pointer.event);
    }
    Dispatch(pointer.draggable.Get(), &IDragHandler::OnDrag, pointer.event);
}

void PointerRouter::Press(int id) {
    Pointer& pointer = m_pointers[id];
    pointer.event.pressPosition = pointer.event.position;
    pointer.pressed = NearestWith<IPointerHandler>(pointer.Target());
    pointer.draggable = NearestWith<IDragHandler>(pointer.Target());
    pointer.isDragging = false;

    const auto selectables = HandlersOn<Selectable>(pointer.pressed.Get());
    // The focus changes before OnPointerDown is heard, and a press on anything without a
    // selectable clears it.
    m_focus.Set(selectables.empty() ? nullptr : selectables.front().Get());
    Dispatch(pointer.pressed.Get(), &IPointerHandler::OnPointerDown, pointer.event);
}

void PointerRouter::Release(int id) {
    Pointer& pointer = m_pointers[id];
    const Handle<SceneObject> pressed = std::exchange(pointer.pressed, {});
    const Handle<SceneObject> dragged = std::exchange(pointer.draggable, {});
    Dispatch(pressed.Get(), &IPointerHandler::OnPointerUp, pointer.event);
    if (pressed.Get() == NearestWith<IPointerHandler>(pointer.Target()))
        Dispatch(pressed.Get(), &IPointerHandler::OnPointerClick, pointer.event);
    if (std::exchange(pointer.isDragging, false)) Dispatch(dragged.Get(), &IDragHandler::OnEndDrag, pointer.event);
}

void PointerRouter::Wheel(int id, float notches) {
    Dispatch(NearestWith<IWheelHandler>(m_pointers[id].Target()), &IWheelHandler::OnWheel, notches);
}

void PointerRouter::Remove(int id) {
    const auto found = m_pointers.find(id);
    if (found == m_pointers.end()) return;
    // Without a target Release has no click to give, but what was held still hears that the press
    // ended.
    Hover(found->second, nullptr);
    Release(id);
    m_pointers.erase(id);
}

bool PointerRouter::IsEngaged(int id) const {
    const auto found = m_pointers.find(id);
    return found != m_pointers.end() && (found->second.Target() || found->second.pressed || found->second.draggable);
}

}  // namespace Engine
