#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// The name of a bone or an animator parameter, reduced to a number once so that per-frame code compares no text.
class NameHash {
public:
    constexpr NameHash() = default;
    consteval NameHash(const char* literal) : NameHash(std::string_view(literal)) {}
    constexpr explicit NameHash(std::string_view name) {
        for (const char letter : name) m_value = (m_value ^ static_cast<std::uint8_t>(letter)) * 0x100000001B3;
    }

    constexpr bool operator==(const NameHash&) const = default;
    /// The number itself, for tables that look names up.
    constexpr std::uint64_t Value() const { return m_value; }

private:
    std::uint64_t m_value = 0xCBF29CE484222325;
};

}  // namespace Engine
