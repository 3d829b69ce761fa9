/*
 * Plays a view's animation set by turning its steps into tween sequences. Play removes what an
 * earlier run left, works out where each step starts and ends, builds at most one sequence for
 * each pair of target and type, and then hooks up completion. Sequence ids are kept both here and
 * in the view's m_tweens, and both lists must change together. A run that needs no sequence
 * reports to the view at the end of the frame instead.
 */
#include "game/ui_framework/animation/kel_animation.h"

#include "game/ui_framework/animation/i_tween_animation.h"
#include "game/ui_framework/animation/kel_tweenable.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_view.h"
#include "game/ui_framework/tools/kel_debug.h"

namespace Orv {
namespace {

// The action is taken by value so that it lives in the coroutine itself; a reference could outlast
// the caller's temporary during the wait.
Routine AtEndOfFrame(std::function<void()> action) {
    co_await EndOfFrame();
    action();
}

}  // namespace

KelAnimationEvent KelTools::GetInverseAnimationEvent(KelAnimationEvent e) {
    using enum KelAnimationEvent;
    // Each pair serves both directions: Open gives Close and Close gives Open. An event without a
    // partner, such as Click, comes back unchanged.
    for (const auto& [one, other] : {std::pair(Open, Close), {Select, Deselect}, {Enable, Disable}, {MouseIn, MouseOut}}) {
        if (e == one || e == other) return e == one ? other : one;
    }
    return e;
}

void KelAnimation::Play(int index) {
    if (!enabled) {
        KelDebug::Warning(KelDebug::Source::Animation, *m_view, "{0} set is disabled", evnt);
        // A disabled set still reports completion, so whoever waits for it can go on.
        return CompleteAtEndOfFrame();
    }
    ClearSequences();
    CalculateValues(index);
    CreateSequences();
    m_sequences.empty() ? CompleteAtEndOfFrame() : StartSequences();
}

// The step must be an element of `items` and not a copy, because the error message gets its index
// from its address.
std::optional<KelTweenable> KelAnimation::CalcTarget(const Item& item) const {
    if (item.target == KelGUI::WholeViewAnimationTarget) return KelTweenable(m_view->Rect());
    if (const KelWidget* widget = m_view->TryGetWidget(item.target)) return KelTweenable(widget->Graphic());
    KelDebug::Error(KelDebug::Source::Animation, "Animation item error at {0}; {1}; Line №{2}", m_view->FullName(), evnt,
                    &item - items.data());
    return std::nullopt;
}

void KelAnimation::CalculateValues(int index) {
    OrderedMap<Track, Vec4> reached;
    for (Item& item : items) {
        item.IBDIndex = index;
        const auto target = CalcTarget(item);
        if (!target || !target->Takes(item.type)) continue;
        const Track track(item.target, item.type);
        const bool addsUp = item.relative && (item.type == Type::Scale || item.type == Type::Move || item.type == Type::Spin);
        // Nothing has moved yet, so a later step on the same track starts from the end worked out
        // for the one before. If the target reads 50, two relative moves of 10 run from 50 to 60
        // and from 60 to 70.
        item.startValue = reached.ValueOr(track, target->Read(item.type));
        item.resValue = reached[track] = addsUp ? item.startValue + item.newValue : item.newValue;
    }
}

void KelAnimation::CreateSequences() {
    for (const Item& item : items) {
        const auto target = CalcTarget(item);
        if (!target) continue;
        if (item.type == Type::Preset) KelGUI::PlayAnimationPreset(evnt, RectTransform::Of(target->Owner()), *m_view);
        const Track track(item.target, item.type);
        // The sequence is passed as a function, so it is made only when asked for. The flag says
        // that something precedes this step: the set's delay or a sequence already on its track.
        target->Play(item, delay != 0 || m_sequences.Contains(track), [&] { return SequenceFor(track, *target); });
    }
}

int KelAnimation::SequenceFor(const Track& track, const KelTweenable& target) {
    if (const int* known = m_sequences.Find(track)) return *known;
    ITweenAnimation& tweens = KelGUI::TweenService();
    const int id = m_sequences[track] = tweens.CreateSequence();
    tweens.SetTarget(id, target.Owner());
    // The set's delay opens each new sequence once. With a delay of 0.5, all tracks begin their
    // steps at 0.5 seconds, and later steps on a track do not wait for it again.
    tweens.AppendInterval(id, delay);
    m_view->m_tweens.push_back(id);
    return id;
}

void KelAnimation::StartSequences() {
    ITweenAnimation& tweens = KelGUI::TweenService();
    const std::vector<int> ids = m_sequences.Values();
    // Of equals the last, so that all others have reached their ends when it reports.
    const int longest = *std::ranges::max_element(ids.rbegin(), ids.rend(), {}, [&](int id) { return tweens.GetDuration(id); });
    isPlaying = true;
    for (int id : ids) {
        // The callback uses this set, which the view owns, so it is bound to the view's life.
        tweens.OnComplete(id, WhileAlive(*m_view, [this, id, longest] {
                              std::erase(m_view->m_tweens, id);
                              if (id != longest) return;
                              isPlaying = false;
                              m_view->AnimationSetCallBack(evnt);
                          }));
    }
}

void KelAnimation::CompleteAtEndOfFrame() {
    // A counter rather than a flag, because several plays can be pending in one frame. After two,
    // IsAwaited stays true until the second has reported.
    ++m_instantPlays;
    StartRoutine(*m_view, AtEndOfFrame([this] {
        // Counted down before the view is told, so that this completion no longer counts as
        // awaited inside the callback.
        --m_instantPlays;
        isPlaying = false;
        m_view->AnimationSetCallBack(evnt);
    }));
}

void KelAnimation::ClearSequences() {
    // The map is emptied before the first kill, so the loop walks over its own copy and the set
    // already holds no sequences.
    for (const auto& [track, id] : std::exchange(m_sequences, {})) {
        KelGUI::TweenService().Kill(id);
        std::erase(m_view->m_tweens, id);
    }
}

// Only the steps, the sequences and `enabled` are reset. The occasion, the delay and the
// completion flags keep their values, and a report due at the end of the frame still comes.
void KelAnimation::Clear() {
    ClearSequences();
    items.clear();
    enabled = true;
}

}  // namespace Orv
