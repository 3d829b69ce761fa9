#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Engine {

/// An exact decimal number for money: up to 24 whole digits and 12 places. Overflow and division by zero throw.
class Decimal {
public:
    constexpr Decimal() = default;
    template <std::integral T>
    constexpr Decimal(T whole) : m_units(static_cast<Units>(whole) * kOne) {}
    /// Takes 7 significant digits of a float and 15 of a double, so that 0.1f is exactly 0.1. NaN and infinity give 0.
    explicit Decimal(float value);
    explicit Decimal(double value);

    /// Reads "-12.50" or "1e3".
    static std::optional<Decimal> Parse(std::string_view text);
    /// Without trailing zeros: "12.5", "3".
    std::string ToString() const;
    double ToDouble() const;
    float ToFloat() const { return static_cast<float>(ToDouble()); }
    /// These truncate; a value out of range gives the nearest one.
    std::int64_t ToInt64() const;
    int ToInt() const;

    Decimal Truncate() const;
    Decimal Floor() const;
    Decimal Ceil() const;
    /// Halves go to the even neighbour.
    Decimal Round(int places = 0) const;
    Decimal Abs() const { return m_units < 0 ? -*this : *this; }

    Decimal operator-() const { return FromUnits(-m_units); }
    friend Decimal operator+(Decimal a, Decimal b) { return FromUnits(a.m_units + b.m_units); }
    friend Decimal operator-(Decimal a, Decimal b) { return FromUnits(a.m_units - b.m_units); }
    friend Decimal operator*(Decimal a, Decimal b) { return a *= b; }
    friend Decimal operator/(Decimal a, Decimal b) { return a /= b; }
    friend Decimal operator%(Decimal a, Decimal b) { return a - (a / b).Truncate() * b; }
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other);
    Decimal& operator/=(Decimal other);
    friend auto operator<=>(const Decimal&, const Decimal&) = default;

private:
    using Units = __int128_t;
    static constexpr int kPlaces = 12;
    static constexpr Units kOne = 1'000'000'000'000;

    static Decimal FromUnits(Units units);

    Units m_units = 0;  ///< In steps of the last place.
};

}  // namespace Engine

template <>
struct fmt::formatter<Engine::Decimal> : fmt::formatter<fmt::string_view> {
    auto format(const Engine::Decimal& value, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(value.ToString(), context);
    }
};
