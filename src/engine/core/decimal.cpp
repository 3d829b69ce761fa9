/*
 * Does decimal arithmetic on a 128-bit count of steps of the twelfth place. Computed results pass
 * through `FromUnits`, whose check keeps their size below 10^36 and throws otherwise. Text and
 * floating-point numbers come in through `Parse`, which returns nothing for a number too large
 * instead of throwing. Wherever digits are rounded to even, `Quotient` does it.
 */
#include "engine/core/decimal.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/text.h"

namespace Engine {
namespace {

using Wide = __int128_t;
constexpr int kMaxDigits = 36;

constexpr Wide PowerOfTen(int exponent) {
    return exponent <= 0 ? 1 : 10 * PowerOfTen(exponent - 1);
}
// Well below the 128-bit maximum of about 1.7e38, so two values in range can be added, or one
// multiplied by ten, before the check is made.
constexpr Wide kLimit = PowerOfTen(kMaxDigits);

Wide Magnitude(Wide value) {
    return value < 0 ? -value : value;
}

Wide Product(Wide a, Wide b) {
    Wide product = 0;
    if (__builtin_mul_overflow(a, b, &product) || product >= kLimit || product <= -kLimit)
        throw std::overflow_error("Decimal overflow");
    return product;
}

/// Rounds to the nearest, halves to even.
Wide Quotient(Wide dividend, Wide divisor) {
    const Wide quotient = dividend / divisor;
    // Twice the remainder against the divisor tells the side of the half: 5 / 2 leaves an excess
    // of 0 and keeps the even 2, while 7 / 2 goes from 3 to 4. The step's sign comes from the
    // operands, because a quotient of 0 has lost it: -3 / 4 gives -1.
    const Wide excess = Magnitude(dividend % divisor) * 2 - Magnitude(divisor);
    if (excess < 0 || (excess == 0 && quotient % 2 == 0)) return quotient;
    return quotient + ((dividend < 0) == (divisor < 0) ? 1 : -1);
}

}  // namespace

// Going through text drops the binary noise behind the digits kept. A number too large for the
// range gives 0 here and does not throw.
Decimal::Decimal(float value) : Decimal(Parse(fmt::format("{:.7g}", value)).value_or(0)) {}
Decimal::Decimal(double value) : Decimal(Parse(fmt::format("{:.15g}", value)).value_or(0)) {}

Decimal Decimal::FromUnits(Units units) {
    Decimal result;
    // Multiplying by 1 changes nothing; it is there for the range check in `Product`.
    result.m_units = Product(units, 1);
    return result;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    text = trimmed;
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    // The power of ten that takes the bare digits to units: "12.5" gives the digits 125 and a
    // shift of 11.
    int shift = kPlaces;
    if (const std::size_t mark = text.find_first_of("eE"); mark != text.npos) {
        const std::optional<int> exponent = ParseInt(text.substr(mark + 1));
        if (!exponent) return std::nullopt;
        shift += std::clamp(*exponent, -100, 100);
        text = text.substr(0, mark);
    }
    std::string digits(text);
    if (const std::size_t point = digits.find('.'); point != digits.npos) {
        digits.erase(point, 1);
        shift -= static_cast<int>(digits.size() - point);
    }
    if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos) return std::nullopt;

    Wide units = 0;
    for (const char digit : digits) {
        // Digits past the 36th significant one are dropped, and the shift makes up for their
        // places.
        if (units >= kLimit / 10) {
            ++shift;
        } else {
            units = units * 10 + (digit - '0');
        }
    }
    // Units below 10^36 divided by more than 10^36 round to 0 here, and skipping the division
    // keeps the power within 128 bits.
    if (shift < 0) units = -shift > kMaxDigits ? 0 : Quotient(units, PowerOfTen(-shift));
    // Stopping at the limit keeps the tenfold step from overflowing, however large the shift.
    for (; shift > 0 && units < kLimit; --shift) units *= 10;
    if (units >= kLimit) return std::nullopt;
    return FromUnits(negative ? -units : units);
}

std::string Decimal::ToString() const {
    const Wide size = Magnitude(m_units);
    // The sign is written apart, or -0.5 would lose it in its whole part of 0.
    std::string text = fmt::format("{}{}.{:012}", m_units < 0 ? "-" : "", size / kOne, size % kOne);
    // The trimming stops at the point, so 100 keeps its own zeros.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

double Decimal::ToDouble() const {
    return static_cast<double>(static_cast<long double>(m_units) / static_cast<long double>(kOne));
}

std::int64_t Decimal::ToInt64() const {
    using Limits = std::numeric_limits<std::int64_t>;
    return static_cast<std::int64_t>(std::clamp<Wide>(m_units / kOne, Limits::min(), Limits::max()));
}

int Decimal::ToInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(ToInt64(), Limits::min(), Limits::max()));
}

Decimal Decimal::Truncate() const {
    return FromUnits(m_units - m_units % kOne);
}
Decimal Decimal::Floor() const {
    // Truncation moves a negative fraction up, so -2.5 becomes -2 and needs one more taken off to
    // reach -3.
    return Truncate() - (m_units % kOne < 0 ? 1 : 0);
}
Decimal Decimal::Ceil() const {
    return -(-*this).Floor();
}

Decimal Decimal::Round(int places) const {
    const Wide step = PowerOfTen(kPlaces - std::clamp(places, 0, kPlaces));
    return FromUnits(Quotient(m_units, step) * step);
}

Decimal& Decimal::operator*=(Decimal other) {
    // Whole parts and fractions are multiplied apart, so that no step overflows unless the result does.
    const Wide whole = m_units / kOne;
    const Wide fraction = m_units % kOne;
    // For 1.5 * 2.5 this adds 1 * 2.5 and 0.5 * 2, exactly 3.5. The product of the two fractions,
    // 0.25, stays below 10^24 units and is the only part rounded.
    const Wide exact = Product(whole, other.m_units) + Product(fraction, other.m_units / kOne);
    return *this = FromUnits(exact + Quotient(fraction * (other.m_units % kOne), kOne));
}

Decimal& Decimal::operator/=(Decimal other) {
    if (other.m_units == 0) throw std::domain_error("Decimal division by zero");
    Wide quotient = 0;
    Wide rest = m_units;
    // Long division, one decimal place a turn. The rest stays smaller than the divisor, so ten
    // times it fits. The last digit is rounded from the final rest: 2 / 3 ends with 20 / 3, which
    // rounds to 7 and gives 0.666666666667.
    for (int place = 0; place < kPlaces; ++place) {
        quotient = Product(quotient + rest / other.m_units, 10);
        rest = rest % other.m_units * 10;
    }
    return *this = FromUnits(quotient + Quotient(rest, other.m_units));
}

}  // namespace Engine
