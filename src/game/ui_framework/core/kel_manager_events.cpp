/*
 * Carries events, ticks and input from the root manager to the rest of the UI. An event without a
 * delay goes out at once; one with a delay waits in a list that the frame update counts down, and
 * then takes the same path. Subscribers and signals live in the shared state, so the static
 * methods reach them without a manager instance. Mouse and touch are polled every frame, while
 * keys arrive through ManagerInputHandler.
 */
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_manager.h"
#include "game/ui_framework/core/kel_shared_state.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {
namespace {

constexpr auto kDelayKey = "delay";
constexpr Key kMouseButtons[] = {Key::MouseLeft, Key::MouseRight};

void LogEvent(KelEvent e, const KelParams& param) {
    if (e == KelEvent::Hit || e == KelEvent::Input || e == KelEvent::ScoreUpdate) return;
    // RaiseDueEvents puts the delay among the named parameters. An event sent with an empty bag
    // shows none, since AddByID leaves such a bag alone.
    const Value* delay = param.NamedParam().Find(kDelayKey);
    KelDebug::Log(KelDebug::Source::Events, "<color=yellow>{0}</color> {1} {2}", e, param,
                  delay ? "was delayed for " + delay->ToString() : "");
}

}  // namespace

void KelManager::AddSubscriber(IKelEventHandler& handler) {
    auto& subscribers = KelSharedState::Get().subscribers;
    // Handlers are compared by address, so one added twice still gets an event once.
    if (std::ranges::count(subscribers, &handler, &Handle<IKelEventHandler>::Get) == 0) subscribers.emplace_back(handler);
}

void KelManager::RemoveSubscriber(IKelEventHandler& handler) {
    // Handles whose handler has died are swept out along the way.
    std::erase_if(KelSharedState::Get().subscribers,
                  [&](const auto& subscriber) { return !subscriber || subscriber == &handler; });
}

bool KelManager::CheckInstance(bool subscribing) {
    const bool exists = KelGUI::ManagerExists();
    if (!exists && subscribing) KelDebug::Error(KelDebug::Source::Core, "There is no any KelManager instances in the scene");
    return exists;
}

Signal<KelUpdateType>& KelManager::OnUpdateEvent() {
    return KelSharedState::Get().ticked;
}

Signal<const KelViewEventArgs&>& KelManager::OnUIEvent() {
    return KelSharedState::Get().viewEventReachedRoot;
}

Signal<const std::vector<Touch>&>& KelManager::OnTouchEvent() {
    return KelSharedState::Get().touched;
}

Signal<const std::vector<KelMouseInput>&>& KelManager::OnMouseEvent() {
    return KelSharedState::Get().mouseHeld;
}

Signal<KelKeys>& KelManager::OnInputEvent() {
    return KelSharedState::Get().keyPressed;
}

void KelManager::Event(KelEvent e, const KelParams& param, float delay) {
    // A negative delay is queued too, and comes due at the next countdown.
    if (delay != 0) {
        KelDebug::Log(KelDebug::Source::Events, "delayed <color=yellow>{0}</color> {1} {2}", e, param, delay);
        return m_delayedEvents.push_back({e, param, delay, delay});
    }
    LogEvent(e, param);
    KelEventHandler(e, param);
    // The walk is over a copy, because a handler may add or remove subscribers while it runs. One
    // added meanwhile first hears the next event; one removed meanwhile but still alive hears this
    // one.
    for (const auto& subscriber : std::vector(KelSharedState::Get().subscribers)) {
        if (subscriber) subscriber->KelEventHandler(e, param);
    }
    KelEventPostHandler(e, param);
}

void KelManager::RaiseDueEvents() {
    // Handlers only ever append, so the places still to be walked keep their events.
    for (auto place = std::ssize(m_delayedEvents) - 1; place >= 0; --place) {
        float& timeLeft = m_delayedEvents[place].timeLeft;
        // With frames of 0.2 s, a delay of 0.5 s runs 0.3, 0.1, -0.1 and is raised in the third
        // frame.
        timeLeft -= Time::Delta();
        if (timeLeft > 0) continue;
        // Copied and erased before it is sent, as a handler may queue more events and move the
        // vector's storage. Those land at this place or after it, and the walk goes down, so their
        // countdown starts in the next frame.
        const KelDelayedEvent due = m_delayedEvents[place];
        m_delayedEvents.erase(m_delayedEvents.begin() + place);
        Event(due.e, due.param.AddByID(kDelayKey, due.delay));
    }
}

void KelManager::StartTicks() {
    for (const auto& [type, period] : KelCommon::updateIntervals) {
        Every(*this, period,
              [type] { OnUpdateEvent().EmitEach([type](const auto& listener) { Guarded([&] { listener(type); }); }); });
    }
}

void KelManager::ReportPointers() {
    // Not every world has input.
    const Input* input = m_world->Find<Input>();
    if (!input) return;
    const Vec3 pointer(input->Pointer(), 0);
    std::vector<KelMouseInput> held;
    for (int button = 0; button < std::ssize(kMouseButtons); ++button) {
        auto& start = m_mouseStarts[button];
        // A held button keeps the point where it was first seen down, and a release clears it.
        // Pressed at (10, 5) and dragged to (40, 5), it reports both points.
        start = input->IsHeld(kMouseButtons[button]) ? std::optional(start.value_or(pointer)) : std::nullopt;
        if (start) held.push_back({button, *start, pointer});
    }
    if (!held.empty()) OnMouseEvent().Emit(held);
    if (!input->Touches().empty()) OnTouchEvent().Emit(input->Touches());
}

// Reports a key once per press: the first down sets its flag and emits, repeats find the flag set,
// and an up clears it. Down, down, up, down emits twice.
void KelManager::ManagerInputHandler(KelKeys key, bool down) {
    if (!down) {
        m_reportedKeys[key] = false;
    } else if (key == KelKeys::Center) {
        // Center is not reported itself; it releases the four directions, so the next Up counts as
        // a new press.
        for (KelKeys direction : {KelKeys::Up, KelKeys::Down, KelKeys::Left, KelKeys::Right}) m_reportedKeys[direction] = false;
    } else if (!std::exchange(m_reportedKeys[key], true)) {
        OnInputEvent().Emit(key);
    }
}

}  // namespace Orv
