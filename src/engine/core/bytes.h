#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;
using ByteOrder = std::endian;

template <class T>
concept ByteScalar = std::is_arithmetic_v<T> || std::is_enum_v<T>;

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Thrown when bytes from outside end early or make no sense.
struct MalformedBytes : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Appends numbers and text to a growing buffer.
class ByteWriter {
public:
    explicit ByteWriter(ByteOrder order = ByteOrder::little) : m_order(order) {}

    /// The width is always named: `Write<std::int16_t>(count)`.
    template <ByteScalar T>
    void Write(std::type_identity_t<T> value) {
        auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
        if (m_order != ByteOrder::native) std::ranges::reverse(bytes);
        WriteBytes(bytes);
    }
    void WriteBytes(ByteSpan bytes);
    /// A 32-bit byte count, then the text.
    void WriteString(std::string_view text);

    const Bytes& Data() const { return m_bytes; }
    std::size_t Size() const { return m_bytes.size(); }
    Bytes Take() { return std::move(m_bytes); }

private:
    Bytes m_bytes;
    ByteOrder m_order;
};

/// Reads from bytes that it does not own. Reading past their end throws `MalformedBytes`.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes, ByteOrder order = ByteOrder::little) : m_rest(bytes), m_order(order) {}

    template <ByteScalar T>
    T Read() {
        std::array<std::uint8_t, sizeof(T)> bytes;
        std::ranges::copy(ReadBytes(sizeof(T)), bytes.begin());
        if (m_order != ByteOrder::native) std::ranges::reverse(bytes);
        if constexpr (std::is_same_v<T, bool>) {
            return bytes[0] != 0;
        } else {
            return std::bit_cast<T>(bytes);
        }
    }
    ByteSpan ReadBytes(std::size_t count);
    std::string ReadString();

    std::size_t Remaining() const { return m_rest.size(); }
    bool AtEnd() const { return m_rest.empty(); }

private:
    ByteSpan m_rest;
    ByteOrder m_order;
};

}  // namespace Engine
