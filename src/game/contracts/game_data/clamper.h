#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/foundation/prelude.h"

namespace Orv {

/// A value between two bounds. Only the operations that say so keep it between them.
class Clamper {
public:
    constexpr Clamper() = default;
    constexpr explicit Clamper(float value) : Clamper(0, value, value) {}
    constexpr Clamper(float current, float max) : Clamper(0, current, max) {}
    constexpr Clamper(float min, float current, float max) : m_min(min), m_current(current), m_max(max) {}

    static constexpr Clamper Zero() { return {}; }
    /// Reads the server's {"min", "current", "max"}; what is missing is -1.
    static Clamper FromDictionary(const Json& record);
    /// Reads an authored value: one number, [min, current, max], or the server's form.
    static std::optional<Clamper> FromJson(const Json& json);

    float Min() const { return m_min; }
    float Current() const { return m_current; }
    float Max() const { return m_max; }
    void SetMin(float min) { m_min = min; }
    void SetCurrent(float current) { m_current = current; }
    void SetMax(float max) { m_max = max; }
    /// The current value, truncated.
    int Whole() const;

    /// Where the value lies between the bounds; 0 when they are equal or crossed.
    float Percent() const { return m_max > m_min ? (m_current - m_min) / (m_max - m_min) : 0; }
    float GetByPercent(float percent) const { return m_min + (m_max - m_min) * percent; }
    /// The lower bound is outside.
    bool Content(float value) const { return m_min < value && value <= m_max; }
    bool Peaked() const { return m_current >= m_max; }
    bool Minimum() const { return m_current <= m_min; }
    bool IsZero() const;
    float RandomValue() const;
    std::string ToString() const;
    /// Approximate.
    bool operator==(const Clamper& other) const;

    void Set(const Clamper& other) { *this = other; }
    void Set(float min, float current, float max) { *this = {min, current, max}; }
    /// Holds `value` within the bounds, after widening them to it when `expand` is set.
    void Set(float value, bool expand);
    void Refresh() { m_current = m_max; }
    void Reset() { m_current = m_min; }
    void Randomize() { m_current = RandomValue(); }
    /// Rounds all three numbers up.
    void ToInt();

    /// These change the current value alone, and clamp it. With crossed bounds the lower one wins.
    Clamper& Clamp();
    Clamper& Plus(float delta);
    Clamper& operator+=(float delta) { return Plus(delta); }
    Clamper& operator-=(float delta) { return Plus(-delta); }
    Clamper& operator*=(float factor);
    Clamper& operator/=(float divisor);
    /// Adds a share of the maximum, drawn between the bounds of `share`.
    void AdditionByPercent(const Clamper& share);

    /// These change all three numbers, and do not clamp.
    Clamper& Summ(const Clamper& other);
    Clamper& Subtract(const Clamper& other);
    Clamper& Multiply(const Clamper& other);
    Clamper& Multiply(float factor) { return Multiply({factor, factor, factor}); }

    /// These combine all three numbers into a new, clamped value.
    friend Clamper operator+(Clamper a, const Clamper& b) { return a.Summ(b).Clamp(); }
    friend Clamper operator-(Clamper a, const Clamper& b) { return a.Subtract(b).Clamp(); }
    friend Clamper operator*(Clamper a, const Clamper& b) { return a.Multiply(b).Clamp(); }

private:
    float m_min = 0;      ///< In the value's own unit.
    float m_current = 0;  ///< In the value's own unit.
    float m_max = 0;      ///< In the value's own unit.
};

/// A value that several holders change and see changed.
using SharedClamper = std::shared_ptr<Clamper>;

}  // namespace Orv
