#pragma once

#include <vector>

namespace Orv {

/// A running average over a window, in which a sample weighs the less the further it lies from the average.
class SmoothedAverageFloat {
public:
    explicit SmoothedAverageFloat(int valuesCount);
    /// The start value counts as one more sample for good, unless the window is 1.
    SmoothedAverageFloat(int valuesCount, float startValue);

    void AddValue(float value);
    float Average() const { return m_average; }

private:
    std::vector<float> m_values;
    std::size_t m_currentIndex = 0;
    bool m_isCycleEnded = false;
    int m_valuesCount = 0;
    float m_sumValues = 0;  ///< In the values' own unit.
    float m_average = 0;    ///< In the values' own unit.
};

}  // namespace Orv
