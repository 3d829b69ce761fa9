/*
 * Lays child tweens out on one timeline and moves a play head along it. The base class hands
 * `Show` a progress and a loop, which become a time for `MoveTo`, and that plays forwards or
 * rewinds. Children are sought directly, so their own clocks and time scales play no part.
 */
#include "engine/tween/tween_sequence.h"

#include <algorithm>

namespace Engine {

TweenSequence& TweenSequence::Append(std::shared_ptr<Tween> tween) {
    return Insert(Duration(), std::move(tween));
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    SetDuration(Duration() + std::max(seconds, 0.0f));
    return *this;
}

TweenSequence& TweenSequence::Insert(float time, std::shared_ptr<Tween> tween) {
    if (!tween || tween.get() == this || tween->m_nested) return *this;
    tween->m_nested = true;
    // An endless child would give the sequence an infinite duration.
    if (tween->m_loops == kForever) tween->m_loops = 1;
    // A child inserted at 1 with a delay of 0.5 and two loops of 2 seconds runs from 1.5 to 5.5.
    const float start = time + tween->m_delay;
    const float end = start + tween->FullDuration();
    SetDuration(std::max(Duration(), end));
    m_entries.push_back({std::move(tween), start, end});
    return *this;
}

void TweenSequence::Show(float progress, int loop) {
    if (loop > m_loop) {
        const bool turnsRound = Looping() == LoopType::Yoyo;
        // Finishes the old loop first, so that children ending between two frames still reach
        // their end. An odd Yoyo loop runs backwards and therefore finishes at 0.
        MoveTo(turnsRound && m_loop % 2 == 1 ? 0 : Duration());
        if (!turnsRound) MoveTo(0);
    }
    m_loop = loop;
    MoveTo(progress * Duration());
}

void TweenSequence::MoveTo(float time) {
    if (time < std::exchange(m_time, time)) {
        RewindTo(time);
    } else {
        PlayUpTo(time);
    }
}

void TweenSequence::PlayUpTo(float time) {
    for (std::size_t i = 0; i < m_entries.size() && IsAlive(); ++i) {
        // A copy, because a callback may insert a tween and move the vector's storage.
        const Entry entry = m_entries[i];
        if (entry.done || time < entry.start || !entry.tween->IsAlive()) continue;
        const bool done = m_entries[i].done = time >= entry.end;
        entry.tween->Seek(done ? entry.tween->FullDuration() : time - entry.start);
        // `Finish` is not used here: it would end the child, which must stay alive for further
        // loops.
        if (const Callback onComplete = entry.tween->m_onComplete; done && onComplete) onComplete();
    }
}

void TweenSequence::RewindTo(float time) {
    // Goes from last to first, so that where several children drive one property the earliest sets
    // it last.
    for (std::size_t i = m_entries.size(); i-- > 0;) {
        const Entry entry = m_entries[i];
        if (time > entry.end || !entry.tween->HasBegun() || !entry.tween->IsAlive()) continue;
        m_entries[i].done = false;
        entry.tween->Seek(std::max(time - entry.start, 0.0f));
    }
}

}  // namespace Engine
