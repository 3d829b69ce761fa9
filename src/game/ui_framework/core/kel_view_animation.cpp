/*
 * Queues and runs a view's animation sets. PlayAnimation puts an event in m_queue,
 * LaunchAnimationFromQueue takes the front one and plays its set, and AnimationSetCallBack, once a
 * set is done, applies what the event entails through PostAnimationEffects and goes on with the
 * queue. Launching a set that is not cyclic raises m_state.animating, which holds back the queue
 * under Stack.
 */
#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/core/kel_controller.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {
namespace {

bool Holds(const std::vector<KelAnimationEvent>& events, KelAnimationEvent e) {
    return std::ranges::find(events, e) != events.end();
}

/// These two happen even without a set.
bool IsEnding(KelAnimationEvent e) {
    return e == KelAnimationEvent::Close || e == KelAnimationEvent::Kill;
}

void LogQueue(const KelView& view, std::string_view format, KelAnimationEvent e) {
    KelDebug::Log(KelDebug::Source::ViewAnimation, view, format, e);
}

}  // namespace

KelAnimation* KelView::GetSet(KelAnimationEvent e) {
    const auto set = std::ranges::find(m_sets, e, &KelAnimation::evnt);
    return set == m_sets.end() ? nullptr : &*set;
}

void KelView::PlayAnimation(KelAnimationEvent e) {
    if (!GetSet(e) && !IsEnding(e)) return;
    // Nothing may cancel or break the close of a window, or it would live on unseen.
    if (IsClosingWindow() && e != KelAnimationEvent::Close) return;

    // Merge and Break drop what waits and launch at once below; only Break also stops what runs.
    if (superposition != KelSuperposition::Stack) m_queue.clear();
    if (superposition == KelSuperposition::Break) KillTweens();
    AddAnimationToQueue(e);
    // A killed set never completes, so an ending does not wait for one.
    if (IsEnding(e) && std::ranges::none_of(m_sets, &KelAnimation::IsAwaited)) m_state.animating = false;
    if (superposition != KelSuperposition::Stack || !IsAnimating()) LaunchAnimationFromQueue();
}

void KelView::AddAnimationToQueue(KelAnimationEvent e) {
    if (!animDoubling && Holds(m_queue, e)) return;
    const KelAnimationEvent inverse = KelTools::GetInverseAnimationEvent(e);
    // A waiting inverse and the new event cancel out, and neither plays. While a window closes,
    // the inverse goes but Close is still queued, because its completion is what kills the window.
    if (const auto queued = std::ranges::find(m_queue, inverse); inverse != e && queued != m_queue.end()) {
        m_queue.erase(queued);
        if (!IsClosingWindow()) return;
    }
    m_queue.push_back(e);
    LogQueue(*this, "Added to queue: {0}", e);
}

void KelView::LaunchAnimationFromQueue() {
    if (m_queue.empty()) return RestartCyclicSets();
    const KelAnimationEvent e = m_queue.front();
    m_queue.erase(m_queue.begin());

    KelAnimation* set = GetSet(e);
    // Close and Kill can get this far without a set; their effects then follow at once and the
    // next event is tried.
    if (!set) {
        LogQueue(*this, "{0} animation not found", e);
        m_state.animating = false;
        PostAnimationEffects(e);
        return LaunchAnimationFromQueue();
    }
    LogQueue(*this, "Playing queued: {0}", e);
    // Launching a cyclic set does not raise the flag, so the queue never waits for its end.
    if (!set->cyclic) {
        m_state.animating = true;
    } else if (!Holds(m_cyclicStarted, e)) {
        m_cyclicStarted.push_back(e);
    }
    set->Play(index);
}

void KelView::RestartCyclicSets() {
    for (const KelAnimation& set : m_sets) {
        if (set.cyclic && !set.IsAwaited() && Holds(m_cyclicStarted, set.evnt)) PlayAnimation(set.evnt);
    }
}

void KelView::AnimationSetCallBack(KelAnimationEvent e) {
    LogQueue(*this, "done {0}", e);
    // Cleared before the signal, so that an animation a listener asks for can start at once.
    m_state.animating = false;
    Guarded([&] { OnAnimationCompleted.Emit(Controller(), e); });
    if (e == KelAnimationEvent::Open && clickAfterOpen) {
        Perform(KelViewEvent::MouseDown);
        Perform(KelViewEvent::Click);
    }
    // The effects return false for Kill and for a Disable with disableOnComplete. Unless Enable is
    // next, an item's queue is then emptied and a window's keeps only its endings: Select, Close
    // becomes Close.
    if (!PostAnimationEffects(e) && !m_queue.empty() && m_queue.front() != KelAnimationEvent::Enable) {
        std::erase_if(m_queue, [&](KelAnimationEvent queued) { return !IsWindow() || !IsEnding(queued); });
        if (m_queue.empty()) return;
    }
    const bool hasAppeared = e == KelAnimationEvent::Open || e == KelAnimationEvent::Enable;
    if (IsHovered() && hasAppeared && GetSet(KelAnimationEvent::MouseIn)) return PlayAnimation(KelAnimationEvent::MouseIn);
    LaunchAnimationFromQueue();
}

bool KelView::PostAnimationEffects(KelAnimationEvent e) {
    const KelAnimation* set = GetSet(e);
    switch (e) {
    case KelAnimationEvent::Close:
        // Has to come before Kill, which Accepts refuses while a window is closing.
        m_state.closing = false;
        if (IsWindow() && (!set || set->killOnComplete)) Kill();
        return true;
    case KelAnimationEvent::Enable: Owner().SetActive(true); return true;
    case KelAnimationEvent::Disable:
        if (set->enabled && set->disableOnComplete) Owner().SetActive(false);
        return !set->disableOnComplete;
    case KelAnimationEvent::Kill: Destroy(); return false;
    default: return true;
    }
}

void KelView::KillAnimations() {
    KillTweens();
    // The closing animation was stopped too, and its completion would have killed the window, so
    // Close starts over.
    if (IsClosingWindow()) PlayAnimation(KelAnimationEvent::Close);
}

void KelView::KillTweens() {
    m_cyclicStarted.clear();
    // The exchange empties m_tweens first, so a callback during the loop cannot change the list
    // being walked.
    for (int id : std::exchange(m_tweens, {})) KelGUI::TweenService().Kill(id);
    for (KelAnimation& set : m_sets) set.isPlaying = false;
}

void KelView::CompleteAnimations() {
    // A completion may launch the next animation, and with an empty queue that would restart the
    // cyclic sets still listed here.
    m_cyclicStarted.clear();
    for (int id : std::exchange(m_tweens, {})) KelGUI::TweenService().Complete(id);
}

void KelView::SetAnimationTime(KelAnimationEvent e, float time) {
    // Like the setters below, does nothing when the event has no set.
    if (KelAnimation* set = GetSet(e)) set->SetTime(time);
}

void KelView::SetAnimationGlobalDelay(KelAnimationEvent e, float delay) {
    if (KelAnimation* set = GetSet(e)) set->SetGlobalDelay(delay);
}

void KelView::SetAnimationDelay(KelAnimationEvent e, float delay) {
    if (KelAnimation* set = GetSet(e)) set->SetDelay(delay);
}

void KelView::SetAnimationEase(KelAnimationEvent e, TweenEase ease) {
    if (KelAnimation* set = GetSet(e)) set->SetEase(ease);
}

void KelView::SetAnimationIBDDelay(KelAnimationEvent e, float delay) {
    if (KelAnimation* set = GetSet(e)) set->SetIBDDelay(delay);
}

void KelView::SetAnimationValue(KelAnimationEvent e, KelAnimation::Type stepType, Vec4 value) {
    if (KelAnimation* set = GetSet(e)) set->SetValueForFirst(stepType, value);
}

void KelView::SetAnimationValue(KelAnimationEvent e, int itemN, Vec4 value) {
    if (KelAnimation* set = GetSet(e)) set->SetValueForItem(itemN, value);
}

}  // namespace Orv
