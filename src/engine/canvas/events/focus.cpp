#include "engine/canvas/events/focus.h"

#include <algorithm>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/events/dispatch.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

bool Encloses(const SceneObject& outer, const SceneObject* inner) {
    for (; inner; inner = inner->Parent()) {
        if (inner == &outer) return true;
    }
    return false;
}

/// A field that fills a focusable item is the same stop as the item; a button inside a card is a stop of its own.
bool AreNested(const Selectable& a, const Selectable& b) {
    const auto fills = [](const Selectable& outer, const Selectable& inner) {
        return Encloses(outer.Owner(), &inner.Owner()) && inner.Rect().ScreenRect().Contains(outer.Rect().ScreenRect().Center());
    };
    return fills(a, b) || fills(b, a);
}

/// Rows from the top, and within a row from the left; a row is what overlaps the middle of the other's height.
bool IsBeforeOnScreen(const SceneObject& a, const SceneObject& b) {
    const RectTransform* firstRect = RectTransform::Find(a);
    const RectTransform* secondRect = RectTransform::Find(b);
    if (!firstRect || !secondRect) return false;
    const Rect first = firstRect->ScreenRect();
    const Rect second = secondRect->ScreenRect();
    const bool isSameRow = std::abs(first.Center().y - second.Center().y) < std::min(first.Size().y, second.Size().y) / 2;
    return isSameRow ? first.Center().x < second.Center().x : first.Center().y > second.Center().y;
}

/// The objects from the top of the tree down to this one.
std::vector<const SceneObject*> Lineage(const SceneObject& object) {
    std::vector<const SceneObject*> lineage;
    for (const SceneObject* above = &object; above; above = above->Parent()) lineage.push_back(above);
    std::ranges::reverse(lineage);
    return lineage;
}

/// Two controls come in the order of the two branches that hold them below their nearest common holder, so that a list is
/// walked through before the panel beside it, and a control before what lies inside it.
bool IsBeforeInReading(const std::vector<const SceneObject*>& first, const std::vector<const SceneObject*>& second) {
    const auto [here, there] = std::ranges::mismatch(first, second);
    if (here == first.end() || there == second.end()) return there != second.end();
    return IsBeforeOnScreen(**here, **there);
}

/// Whether the keys may step onto it: a control under a group that is faded out or lets the pointer through is out of sight,
/// as the buttons of a sheet that is put away are.
bool IsInSight(const Selectable& control) {
    for (const SceneObject* object = &control.Owner(); object; object = object->Parent()) {
        RectTransform* rect = RectTransform::Find(*object);
        const CanvasGroup* group = rect ? rect->GetParts().group.Get() : nullptr;
        if (group && group->IsEnabled() && (group->Alpha() <= 0 || !group->TakesPointer())) return false;
    }
    return true;
}

}  // namespace

void Focus::Set(Selectable* control) {
    if (control && !control->IsInteractable()) control = nullptr;
    if (control == Current()) return;
    m_movedInFrame = Time::Frame();
    const Handle<Selectable> before = std::exchange(m_current, control);
    if (before) Dispatch(&before->Owner(), &IFocusHandler::OnUnfocused);
    if (control && control == Current()) Dispatch(&control->Owner(), &IFocusHandler::OnFocused);
    if (!before != !Current()) ShowHighlights();
}

void Focus::ShowHighlights() const {
    for (const Handle<Selectable>& control : m_controls) {
        if (control) control->ShowHighlight();
    }
}

bool Focus::HasMovedThisFrame() const {
    return m_movedInFrame == Time::Frame();
}

void Focus::Move(Vec2 direction) {
    if (!m_current || m_current->OnMove(direction)) return;
    if (Selectable* next = Neighbour(*m_current, direction)) Set(next);
}

void Focus::Step(bool isBackwards) {
    if (!m_current) return;
    std::vector<Selectable*> order;
    for (const Handle<Selectable>& control : m_controls) {
        if (!control || (Current() && control.Get() != Current() && AreNested(*control, *Current()))) continue;
        if ((control->IsNavigable() && IsInSight(*control)) || control.Get() == Current()) order.push_back(control.Get());
    }
    if (order.empty()) return;
    std::vector<std::pair<Selectable*, std::vector<const SceneObject*>>> stops;
    stops.reserve(order.size());
    for (Selectable* control : order) stops.emplace_back(control, Lineage(control->Owner()));
    std::stable_sort(stops.begin(), stops.end(),
                     [](const auto& a, const auto& b) { return IsBeforeInReading(a.second, b.second); });
    std::ranges::transform(stops, order.begin(), &std::pair<Selectable*, std::vector<const SceneObject*>>::first);
    const auto here = std::ranges::find(order, Current());
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    if (here == order.end()) return;
    Set(order[static_cast<std::size_t>(((here - order.begin()) + (isBackwards ? count - 1 : 1)) % count)]);
}

void Focus::Submit() {
    if (m_current) Dispatch(&m_current->Owner(), &IFocusHandler::OnSubmit);
}

void Focus::Register(Selectable& control) {
    m_controls.emplace_back(&control);
}

void Focus::Unregister(Selectable& control) {
    std::erase_if(m_controls, [&](const Handle<Selectable>& entry) { return !entry || entry.Get() == &control; });
    if (Current() != &control) return;
    // A control that is switched off is out of a dispatch's reach, so it is told directly.
    m_current = {};
    control.OnUnfocused();
    ShowHighlights();
}

Selectable* Focus::Neighbour(const Selectable& from, Vec2 direction) const {
    const Rect start = from.Rect().ScreenRect();
    const Vec2 edge = start.Center() + direction * start.Size() / 2.0f;
    Selectable* best = nullptr;
    float bestScore = 0;
    for (const Handle<Selectable>& control : m_controls) {
        if (!control || control.Get() == &from || !control->IsNavigable() || AreNested(*control, from) || !IsInSight(*control))
            continue;
        // Near wins over far, and straight ahead over off to the side, where a wide control counts by its nearer end.
        const Rect target = control->Rect().ScreenRect();
        const Vec2 way = glm::mix(glm::clamp(edge, target.Min(), target.Max()), target.Center(), glm::abs(direction)) - edge;
        const float score = Dot(way, direction) / std::max(SqrLength(way), 1.0f);
        if (score <= bestScore) continue;
        best = control.Get();
        bestScore = score;
    }
    return best;
}

}  // namespace Engine
