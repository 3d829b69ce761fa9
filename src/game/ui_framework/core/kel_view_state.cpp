/*
 * Keeps a view's flags in step with its events and sets the pace of repeated Hold events. Activate
 * must start each press before IsDue and Step are used, since it resets the times and counts that
 * they read.
 */
#include "game/ui_framework/core/kel_view_state.h"

#include "engine/assets/fields.h"

namespace Orv {

bool KelViewState::Holds(KelViewEvent e) const {
    using enum KelViewEvent;
    return e == (opened ? Open : Close) || e == (selected ? Select : Deselect) || e == (enabled ? Enable : Disable);
}

void KelViewState::Apply(KelViewEvent e) {
    using enum KelViewEvent;
    if (e == Open || e == Close || e == Kill) opened = e == Open;
    if (e == Select || e == Deselect) selected = e == Select;
    if (e == Enable || e == Disable) enabled = e == Enable;
    if (e == MouseIn || e == MouseOut) hovered = e == MouseIn;
    if (e == MouseDown || e == MouseUp) pressed = e == MouseDown;
    if (e == Hold || e == MouseUp || e == Click) holded = e == Hold;
    // Only ever set here; no event that reaches Apply clears closing or dying.
    closing |= e == Close;
    dying |= e == Kill;
}

void KelHoldMode::Describe(Fields& fields) {
    fields.Optional("enabled", enabled);
    fields.Optional("ignoreNextClick", ignoreNextClick);
    fields.Optional("firstThreshold", firstThreshold);
    fields.Optional("baseThreshold", baseThreshold);
    fields.Optional("acceleration", acceleration);
}

void KelHoldMode::Activate(float now) {
    m_threshold = baseThreshold;
    m_lastTime = now;
    m_incrementTime = 0;
    m_intervalSteps = 1;
    m_phase = 0;
    m_step = 0;
    m_increment = 1;
}

int KelHoldMode::Step(float now) {
    constexpr int kStepsPerPhase = 3;
    constexpr float kSpeedUpBeforeGrowing = 1000;
    constexpr int kLargestRoot = 46'340;  // Its square is the last that an int holds.

    const int carried = m_increment;
    m_lastTime = now;
    // m_step counts on through the whole press, so phases end at Holds 1, 3, 6, 9. With the
    // defaults the wait goes from 0.4 to 0.32 at the first and to 0.256 at the third.
    if (++m_step < m_intervalSteps) return carried;

    m_intervalSteps = kStepsPerPhase * ++m_phase;
    m_threshold -= m_threshold * acceleration;
    // With an acceleration of 0.2 this first holds in phase 31, at Hold 90.
    if (baseThreshold / m_threshold > kSpeedUpBeforeGrowing) {
        if (m_incrementTime == 0) m_incrementTime = now;
        // If growth began at 20 s, a phase ending at 60 s gives root 2 and increment 4, which the
        // next Hold carries.
        const int root = Clamp(ToInt((now - m_incrementTime) / m_incrementTime), 1, kLargestRoot);
        m_increment = root * root;
    }
    return carried;
}

}  // namespace Orv
