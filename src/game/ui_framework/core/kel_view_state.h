#pragma once

#include "game/ui_framework/core/kel_view_event.h"

namespace Orv {

/// The flags of one view.
struct KelViewState {
    bool opened = false;
    bool enabled = true;
    bool selected = false;
    bool animating = false;
    bool hovered = false;
    bool pressed = false;
    bool holded = false;
    bool closing = false;  ///< From a Close until its animation has completed.
    bool dying = false;

    /// Whether `e` is one of Open, Close, Select, Deselect, Enable and Disable, and already holds.
    bool Holds(KelViewEvent e) const;
    void Apply(KelViewEvent e);
};

/// Paces the Hold events of a view that stays pressed, ever faster. Times are seconds of game time.
class KelHoldMode {
public:
    bool enabled = false;
    bool ignoreNextClick = false;  ///< A press that raised a Hold ends without a click.
    float firstThreshold = 0.8f;   ///< Seconds to the first Hold.
    float baseThreshold = 0.4f;    ///< Seconds between Holds in the first phase.
    float acceleration = 0.2f;     ///< The share by which the wait shrinks with each phase.

    void Describe(Fields& fields);

    /// Starts a press.
    void Activate(float now);
    bool IsDue(float now, bool isHolded) const { return now - m_lastTime >= (isHolded ? m_threshold : firstThreshold); }
    /// Counts a Hold, and answers the step that it carries.
    int Step(float now);
    /// By how much a screen steps its value for each Hold.
    int Increment() const { return m_increment; }
    bool ClickPermission() const { return m_step == 0 || !ignoreNextClick; }

private:
    float m_threshold = 0;      ///< Seconds between Holds now.
    float m_lastTime = 0;       ///< Seconds of game time of the last Hold.
    float m_incrementTime = 1;  ///< Seconds of game time at which the steps began to grow; 0 before.
    int m_intervalSteps = 0;
    int m_phase = 0;
    int m_step = 0;
    int m_increment = 1;
};

}  // namespace Orv
