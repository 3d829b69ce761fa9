/*
 * Turns the signals of the view and of the manager into virtual calls that subclasses override.
 * The `Enable` methods subscribe or unsubscribe this controller. A view event goes first to
 * `OwnEventMethod` and then climbs from parent to parent through `ChildEventMethod`. Own and child
 * hovers draw on the same `hoverTimes`, so a threshold used up by one is spent for the other until
 * it is armed again.
 */
#include "game/ui_framework/core/kel_manager.h"
#include "game/ui_framework/core/kel_window_events.h"

namespace Orv {
namespace {

// The subscription is keyed by the listener, which is how the same object can be unsubscribed
// later. Calling through the member pointer still dispatches virtually, so a subclass's override
// runs.
template <class Argument>
void Listen(bool enable, Signal<Argument>& signal, KelController& listener, void (KelController::*handler)(Argument)) {
    if (!enable) return signal.Unsubscribe(listener);
    signal.Subscribe(listener, [&listener, handler](Argument argument) { (listener.*handler)(argument); });
}

}  // namespace

void KelController::EnableEvents(bool enable) {
    enable ? KelManager::AddSubscriber(*this) : KelManager::RemoveSubscriber(*this);
}

void KelController::EnableViewEvents(bool enable) {
    Listen(enable, View().OnState, *this, &KelController::OnViewEvent);
    if (!enable) return View().OnAnimationCompleted.Unsubscribe(*this);
    // Bound directly because this signal has two arguments and `Listen` takes handlers of one.
    View().OnAnimationCompleted.Subscribe(*this, std::bind_front(&KelController::OnViewAnimationCompletedHandler, this));
}

void KelController::EnableUpdate(bool enable, bool toggle) {
    // With `toggle` the value of `enable` is ignored: `EnableUpdate(true, true)` on an updating
    // controller stops it.
    if (toggle) enable = !m_isUpdating;
    // `exchange` yields the old state, so asking for the present one changes no subscription.
    if (std::exchange(m_isUpdating, enable) == enable) return;
    Listen(enable, KelManager::OnUpdateEvent(), *this, &KelController::UpdateEventHandler);
}

void KelController::EnableInput(bool enable) {
    Listen(enable, KelManager::OnInputEvent(), *this, &KelController::InputHandler);
}

void KelController::EnableMouse(bool enable) {
    Listen(enable, KelManager::OnMouseEvent(), *this, &KelController::MouseEventHandler);
}

void KelController::EnableTouch(bool enable) {
    Listen(enable, KelManager::OnTouchEvent(), *this, &KelController::TouchEventHandler);
}

void KelController::EnableGUIEvents(bool enable) {
    Listen(enable, KelManager::OnUIEvent(), *this, &KelController::UIEventHandler);
}

void KelController::EnableHover() {
    // Taking MouseHover off the list also lets `ResetHoverTimes` arm the thresholds again, which
    // it refuses while hovers are ignored.
    for (KelViewEvent e : {KelViewEvent::MouseHover, KelViewEvent::MouseIn, KelViewEvent::MouseOut}) std::erase(ignoreEvents, e);
}

bool KelController::Ignores(KelViewEvent e) const {
    return std::ranges::find(ignoreEvents, e) != ignoreEvents.end();
}

// Events other than these three are passed over. One sent without values arrives as a default
// record.
void KelController::KelEventHandler(KelEvent e, const KelParams& param) {
    if (e == KelEvent::WindowClosed) OnWindowClosed(UnpackEvent<WindowClosedEvent>(param).window);
    if (e == KelEvent::WindowOpened) OnWindowOpened(UnpackEvent<WindowOpenedEvent>(param).window);
    if (e == KelEvent::ResolutionChanged) OnResolutionChange(UnpackEvent<ResolutionChangedEvent>(param).resolution);
}

void KelController::OnViewEvent(const KelViewEventArgs& e) {
    OwnEventMethod(e);
    // The climb ends at the first ancestor that does not receive child events, even if others
    // above it do. It still works after a kill, because unregistering leaves `m_parent` set.
    for (auto* above = Parent(); above && above->m_receivesChildEvents; above = above->Parent()) {
        // The root is told of clicks alone.
        if (!above->IsRoot() || e.Is(KelViewEvent::Click)) above->ChildEventMethod(e);
    }
}

// Climbs as `OnViewEvent` does, but the root hears everything here.
void KelController::OnViewAnimationCompletedHandler(KelController& controller, KelAnimationEvent e) {
    OnViewAnimationCompleted(controller, e);
    for (auto* above = Parent(); above && above->m_receivesChildEvents; above = above->Parent()) {
        above->OnViewAnimationCompleted(controller, e);
    }
}

void KelController::OwnEventMethod(const KelViewEventArgs& e) {
    switch (e.viewEvent) {
        using enum KelViewEvent;
    case Open: return OnViewOpen();
    case Close: return OnViewClose();
    case Select: return OnViewSelect(e);
    case Deselect: return OnViewDeselect();
    case Enable: return OnViewActivate();
    case Disable: return OnViewDeactivate();
    case MouseIn: return OnViewMouseIn();
    case MouseOut: OnViewMouseOut(); return ResetHoverTimes();
    case MouseHover:
        if (const auto passed = DisarmHoverTime(e.Time())) OnViewHover(*passed);
        return;
    case MouseDown: return OnViewMouseDown(e);
    case MouseUp: return OnViewMouseUp();
    case Click: return OnViewClick(e);
    case Hold: return OnViewHold();
    case Kill:
        // Leaves the parent's list before `OnViewDestroy`, so code there no longer finds this
        // controller among the parent's children.
        if (m_parent) m_parent->UnregisterChild(*this);
        return OnViewDestroy();
    default: return;
    }
}

void KelController::ChildEventMethod(const KelViewEventArgs& e) {
    switch (e.viewEvent) {
        using enum KelViewEvent;
    case Open: return OnChildOpen(e);
    case Close: return OnChildClose(e);
    case Select: return OnChildSelect(e, true);
    // A deselection is told twice, first as a selection of false and then by its own method.
    case Deselect: OnChildSelect(e, false); return OnChildDeselect(e);
    case Enable: return OnChildActivate(e);
    case Disable: return OnChildDeactivate(e);
    case MouseIn: return OnChildMouseIn(e);
    case MouseOut: OnChildMouseOut(e); return ResetHoverTimes();
    case MouseHover:
        if (DisarmHoverTime(e.Time())) OnChildMouseHover(e);
        return;
    case MouseDown: return OnChildMouseDown(e);
    case MouseUp: return OnChildMouseUp(e);
    case Click: return OnChildClick(e);
    case Hold: return OnChildMouseHold(e);
    // Usually the child has already unregistered itself in `OwnEventMethod`, and this call then
    // does nothing.
    case Kill: UnregisterChild(*e.controller); return OnChildDestroy(e);
    default: return;
    }
}

std::optional<float> KelController::DisarmHoverTime(float time) {
    for (auto& [threshold, isArmed] : hoverTimes) {
        if (threshold <= time && std::exchange(isArmed, false)) return threshold;
    }
    return std::nullopt;
}

void KelController::ResetHoverTimes() {
    if (Ignores(KelViewEvent::MouseHover)) return;
    for (auto& [threshold, isArmed] : hoverTimes) isArmed = true;
}

}  // namespace Orv
