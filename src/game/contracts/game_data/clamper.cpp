/*
 * Reads, compares and changes a current value held with its two bounds. Arithmetic with a plain
 * number moves the current value and ends in Clamp, while arithmetic with another Clamper works on
 * all three numbers and leaves clamping to the caller.
 */
#include "game/contracts/game_data/clamper.h"

#include <cmath>

#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "game/foundation/json/extract.h"

namespace Orv {

Clamper Clamper::FromDictionary(const Json& record) {
    return {ExtractOrDefault(record, "min", -1.0f), ExtractOrDefault(record, "current", -1.0f),
            ExtractOrDefault(record, "max", -1.0f)};
}

std::optional<Clamper> Clamper::FromJson(const Json& json) {
    // A lone 5 becomes (0, 5, 5): full, with a lower bound of zero.
    if (json.IsNumber()) return Clamper(json.AsFloat());
    if (json.IsObject()) return FromDictionary(json);
    const auto& numbers = json.Items();
    if (numbers.size() != 3) return std::nullopt;
    return Clamper(numbers[0].AsFloat(), numbers[1].AsFloat(), numbers[2].AsFloat());
}

int Clamper::Whole() const {
    return Engine::ToInt(m_current);
}

bool Clamper::IsZero() const {
    constexpr float kTiny = 0.000001f;
    return std::abs(m_min) < kTiny && std::abs(m_current) < kTiny && std::abs(m_max) < kTiny;
}

float Clamper::RandomValue() const {
    return Random::Logic().Range(m_min, m_max);
}

std::string Clamper::ToString() const {
    const auto rounded = [](double number) { return static_cast<float>(std::nearbyint(number * 10'000) / 10'000); };
    return Format("({0}, {1}, {2})", rounded(m_min), rounded(m_current), rounded(m_max));
}

bool Clamper::operator==(const Clamper& other) const {
    return Approximately(m_min, other.m_min) && Approximately(m_current, other.m_current) && Approximately(m_max, other.m_max);
}

void Clamper::Set(float value, bool expand) {
    // From (0, 5, 10), setting 12 gives (0, 12, 12) when expanding and (0, 10, 10) otherwise.
    if (expand && value > m_max) {
        m_max = value;
    } else if (expand && value < m_min) {
        m_min = value;
    }
    m_current = Engine::Clamp(value, m_min, m_max);
}

void Clamper::ToInt() {
    Set(std::ceil(m_min), std::ceil(m_current), std::ceil(m_max));
}

Clamper& Clamper::Clamp() {
    // The lower bound is applied last, so it wins when the bounds are crossed; std::clamp would be
    // undefined there.
    m_current = std::max(std::min(m_current, m_max), m_min);
    return *this;
}

Clamper& Clamper::Plus(float delta) {
    m_current += delta;
    return Clamp();
}

Clamper& Clamper::operator*=(float factor) {
    m_current *= factor;
    return Clamp();
}

Clamper& Clamper::operator/=(float divisor) {
    m_current /= divisor;
    return Clamp();
}

void Clamper::AdditionByPercent(const Clamper& share) {
    // The current value of the share plays no part: with bounds 0.1 and 0.2 and a maximum of 200,
    // this adds 20 to 40.
    Plus(share.RandomValue() * m_max);
}

Clamper& Clamper::Summ(const Clamper& other) {
    return *this = {m_min + other.m_min, m_current + other.m_current, m_max + other.m_max};
}

Clamper& Clamper::Subtract(const Clamper& other) {
    return *this = {m_min - other.m_min, m_current - other.m_current, m_max - other.m_max};
}

Clamper& Clamper::Multiply(const Clamper& other) {
    // A negative factor can cross the bounds: (0, 5, 10) times -1 gives (0, -5, -10), which Clamp
    // then turns into a current value of 0.
    return *this = {m_min * other.m_min, m_current * other.m_current, m_max * other.m_max};
}

}  // namespace Orv
