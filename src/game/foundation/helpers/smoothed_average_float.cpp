/*
 * Keeps a ring of samples with their running sum, so the average is updated without going over the
 * window again.
 */
#include "game/foundation/helpers/smoothed_average_float.h"

#include "engine/core/math.h"

namespace Orv {

SmoothedAverageFloat::SmoothedAverageFloat(int valuesCount) : m_values(static_cast<std::size_t>(std::max(valuesCount, 1))) {}

SmoothedAverageFloat::SmoothedAverageFloat(int valuesCount, float startValue) : SmoothedAverageFloat(valuesCount) {
    m_values[0] = m_sumValues = m_average = startValue;
    m_valuesCount = 1;
    // In a window of 1 the start value already fills the ring, so the first added value must
    // replace it.
    m_isCycleEnded = m_values.size() == 1;
}

void SmoothedAverageFloat::AddValue(float value) {
    constexpr float kLeastWeight = 1.0f / 6;
    // The equality test also keeps 0 against an average of 0 from giving NaN. With an average of
    // 10, a value of 20 has closeness 0.5 and weight 1/6 + 5/6 * 0.5, about 0.58, so it enters as
    // about 15.8.
    const float closeness = value == m_average ? 1 : 1 - std::abs((value - m_average) / value);
    const float sample = Engine::LerpUnclamped(m_average, value, Engine::Lerp(kLeastWeight, 1, closeness));

    if (m_isCycleEnded) {
        m_sumValues -= m_values[m_currentIndex];
    } else {
        ++m_valuesCount;
    }
    m_values[m_currentIndex] = sample;
    m_sumValues += sample;
    m_average = m_sumValues / static_cast<float>(m_valuesCount);

    m_currentIndex = (m_currentIndex + 1) % m_values.size();
    if (m_currentIndex == 0) m_isCycleEnded = true;
}

}  // namespace Orv
