/*
 * Turns text into colours and back, and blends between two colours. Text with a leading '#' is
 * read as hexadecimal digits, and other text is looked up in a table of names without regard to
 * case. Text that fits neither gives an empty optional rather than an exception.
 */
#include "engine/core/color.h"

#include <charconv>

#include "engine/core/math.h"
#include "engine/core/text.h"

namespace Engine {
namespace {

// Names need not match the constants of `Color`: "green" is the darker 0x008000, while
// `Color::Green()` is found under "lime".
constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", Color::White()},
    {"black", Color::Black()},
    {"gray", Color::Gray()},
    {"grey", Color::Gray()},
    {"red", Color::Red()},
    {"green", Color::FromHex(0x008000)},
    {"lime", Color::Green()},
    {"blue", Color::Blue()},
    {"yellow", Color::FromHex(0xFFFF00)},
    {"cyan", Color::FromHex(0x00FFFF)},
    {"magenta", Color::FromHex(0xFF00FF)},
    {"orange", Color::FromHex(0xFFA500)},
    {"purple", Color::FromHex(0x800080)},
    {"brown", Color::FromHex(0xA52A2A)},
    {"silver", Color::FromHex(0xC0C0C0)},
    {"lightblue", Color::FromHex(0xADD8E6)},
    {"clear", Color::Clear()},
};

std::optional<Color> ParseDigits(std::string_view digits) {
    // Five digits count as width 2 and then fail the length check, as 5 is neither 6 nor 8.
    const std::size_t width = digits.size() > 4 ? 2 : 1;
    if (digits.size() != 3 * width && digits.size() != 4 * width) return std::nullopt;
    std::uint8_t channels[] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < digits.size() / width; ++i) {
        const char* first = digits.data() + i * width;
        // Comparing the end pointer rejects a half-read pair such as "1G".
        if (std::from_chars(first, first + width, channels[i], 16).ptr != first + width) return std::nullopt;
        // Doubles the digit: 8 becomes 0x88, and F becomes 255.
        if (width == 1) channels[i] *= 0x11;
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseDigits(text.substr(1));
    for (const auto& [name, color] : kNamedColors) {
        if (EqualsIgnoreCase(name, text)) return color;
    }
    return std::nullopt;
}

std::string Color::ToHex(bool withAlpha) const {
    const auto hex = [](float channel) { return fmt::format("{:02X}", RoundToInt(Clamp01(channel) * 255)); };
    return hex(r) + hex(g) + hex(b) + (withAlpha ? hex(a) : "");
}

Color Lerp(Color from, Color to, float t) {
    // A `t` outside 0..1 holds the nearer end; opacity is blended too.
    return from + (to - from) * Clamp01(t);
}

}  // namespace Engine
