#pragma once

namespace Orv {

/// A number that follows a target smoothly and never passes it.
class DumpValue {
public:
    explicit DumpValue(float startValue = 0) : m_current(startValue) {}

    float Current() const { return m_current; }
    /// Keeps the rate of change.
    void SetCurrent(float value) { m_current = value; }
    /// Moves on by this frame's time and gives the new value.
    float Update(float target, float smoothTime);

private:
    float m_current;              ///< In the value's own unit.
    float m_currentVelocity = 0;  ///< The value's unit a second.
};

}  // namespace Orv
