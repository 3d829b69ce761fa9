/*
 * Appends raw and length-prefixed bytes and takes them back through a view that shrinks from the
 * front, so values must be read in the order they were written.
 */
#include "engine/core/bytes.h"

#include <fmt/format.h>

namespace Engine {

void ByteWriter::WriteBytes(ByteSpan bytes) {
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void ByteWriter::WriteString(std::string_view text) {
    Write<std::uint32_t>(static_cast<std::uint32_t>(text.size()));
    WriteBytes(AsBytes(text));
}

ByteSpan ByteReader::ReadBytes(std::size_t count) {
    // Checked before the view is cut, so a refused read consumes nothing.
    if (count > Remaining()) throw MalformedBytes(fmt::format("{} bytes are needed, but only {} are left", count, Remaining()));
    const ByteSpan bytes = m_rest.first(count);
    m_rest = m_rest.subspan(count);
    return bytes;
}

std::string ByteReader::ReadString() {
    return std::string(AsText(ReadBytes(Read<std::uint32_t>())));
}

}  // namespace Engine
