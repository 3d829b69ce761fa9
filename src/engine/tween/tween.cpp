/*
 * Keeps a tween's clock and turns elapsed seconds into a loop number and eased progress. `Advance`
 * adds time, `Seek` shows a position and `Finish` reports the end; `Complete` and `GoTo` take the
 * same path through `Seek`. A nested tween ignores the calls that would move its clock, because
 * its sequence seeks it directly.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

/// Takes a copy, because a callback may replace itself.
void Call(Tween::Callback callback) {
    if (callback) callback();
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    m_ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    m_delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // A negative count means endless, and 0 is raised to one loop.
    m_loops = loops < 0 ? kForever : std::max(loops, 1);
    m_loopType = type;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    m_relative = relative;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    m_timeScale = scale;
    return *this;
}

Tween& Tween::SetLabel(std::string label) {
    m_label = std::move(label);
    return *this;
}

Tween& Tween::SetOwner(Handle<Object> owner) {
    m_owner = std::move(owner);
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    m_onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    m_onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    m_onComplete = std::move(callback);
    return *this;
}

float Tween::FullDuration() const {
    return m_loops == kForever ? std::numeric_limits<float>::infinity() : m_duration * static_cast<float>(m_loops);
}

void Tween::Complete() {
    if (!IsAlive() || m_nested || m_loops == kForever) return;
    Seek(FullDuration());
    Finish();
}

void Tween::GoTo(float seconds) {
    if (!IsAlive() || m_nested) return;
    const float position = std::clamp(seconds, 0.0f, FullDuration());
    m_paused = true;
    m_elapsed = m_delay + position;
    // At position 0 a tween that has not begun shows nothing, which leaves `Begin` and the start
    // callback to the first real step.
    if (m_begun || position > 0) Seek(position);
}

void Tween::Restart() {
    if (!IsAlive() || m_nested) return;
    m_paused = false;
    m_elapsed = 0;
    // `m_begun` stays set, so neither `Begin` nor the start callback runs a second time.
    if (m_begun) Show(0, 0);
}

void Tween::Advance(float seconds) {
    // The delay passes in scaled time too: at scale 2, a delay of 1 second takes half a second.
    m_elapsed += seconds * m_timeScale;
    if (m_elapsed < m_delay) return;
    const float position = std::min(m_elapsed - m_delay, FullDuration());
    Seek(position);
    if (position >= FullDuration()) Finish();
}

void Tween::Seek(float position) {
    // The flag is set before the callback, so a callback that seeks this tween does not begin it
    // again.
    if (!std::exchange(m_begun, true)) {
        Begin();
        Call(m_onStart);
        if (!IsAlive()) return;
    }
    // The end belongs to the last loop. With 3 loops of 2 seconds, position 6 would divide to loop
    // 3 at time 0; it is shown as loop 2 at time 1. This branch also keeps a duration of 0 out of
    // the division.
    const bool atEnd = position >= FullDuration() || m_duration <= 0;
    const int loop = atEnd ? std::max(m_loops, 1) - 1 : static_cast<int>(position / m_duration);
    const float time = atEnd ? 1 : position / m_duration - static_cast<float>(loop);
    const bool backwards = m_loopType == LoopType::Yoyo && loop % 2 == 1;
    Show(Evaluate(m_ease, backwards ? 1 - time : time), loop);
    if (IsAlive()) Call(m_onUpdate);
}

void Tween::Finish() {
    if (!IsAlive()) return;
    // Marked before the callback, so that completing the tween from inside it reports nothing
    // twice.
    m_ended = true;
    Call(m_onComplete);
}

}  // namespace Engine
