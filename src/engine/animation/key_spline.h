#pragma once

#include <vector>

namespace Engine {

/// A smooth curve through keys that never overshoots them, so two equal keys hold a pose still.
class KeySpline {
public:
    /// A value at a phase, 0 to 1.
    struct Key {
        float phase = 0;  ///< 0 to 1.
        float value = 0;  ///< In the curve's own unit.
    };

    /// A looping spline runs from its last key on to its first. There must be at least one key.
    KeySpline(std::vector<Key> keys, bool loops);

    float At(float phase) const;

private:
    float Slope(size_t index) const;

    std::vector<Key> m_keys;
};

}  // namespace Engine
