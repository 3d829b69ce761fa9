/*
 * Evaluates a piecewise cubic through keys sorted by phase. The constructor lays out the keys,
 * with copies around them for a loop, so At needs no wrapping and Slope can treat all inner keys
 * alike.
 */
#include "engine/animation/key_spline.h"

#include <algorithm>

namespace Engine {

KeySpline::KeySpline(std::vector<Key> keys, bool loops) : m_keys(std::move(keys)) {
    if (loops) {
        const std::vector<Key> cycle = m_keys;
        // Two laps on each side keep the outermost keys, where Slope is 0, clear of the segments
        // used for phases 0 to 1.
        for (const float lap : {-2.0f, -1.0f, 1.0f, 2.0f}) {
            for (const Key& key : cycle) m_keys.push_back({key.phase + lap, key.value});
        }
    }
    // Equal phases would divide by 0 later. The stable sort lets the key given first win, so
    // original keys win over looped copies.
    std::ranges::stable_sort(m_keys, {}, &Key::phase);
    const auto repeats = std::ranges::unique(m_keys, {}, &Key::phase);
    m_keys.erase(repeats.begin(), repeats.end());
}

float KeySpline::At(float phase) const {
    const size_t next = static_cast<size_t>(std::ranges::upper_bound(m_keys, phase, {}, &Key::phase) - m_keys.begin());
    if (next == 0) return m_keys.front().value;
    if (next == m_keys.size()) return m_keys.back().value;
    const Key& from = m_keys[next - 1];
    const Key& to = m_keys[next];
    const float span = to.phase - from.phase;
    const float done = (phase - from.phase) / span;
    const float left = 1 - done;
    // With both slopes 0 this is the whole curve: halfway from 0 to 10 it gives 5. The next line
    // bends it to the slopes without moving its ends.
    const float eased = from.value + (to.value - from.value) * done * done * (3 - 2 * done);
    return eased + span * done * left * (Slope(next - 1) * left - Slope(next) * done);
}

float KeySpline::Slope(size_t index) const {
    if (index == 0 || index + 1 == m_keys.size()) return 0;
    const auto secant = [&](size_t from) {
        return (m_keys[from + 1].value - m_keys[from].value) / (m_keys[from + 1].phase - m_keys[from].phase);
    };
    const float before = secant(index - 1);
    const float after = secant(index);
    // The harmonic mean stays near the flatter side, which prevents overshoot: 1 and 3 give 1.5.
    // At a peak, a dip or a flat stretch the slope is 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace Engine
