#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/bytes.h"

namespace Engine {

/// Digests are written as lower-case hexadecimal digits.
std::string Sha512Hex(std::string_view text);
std::string Md5Hex(std::string_view text);
/// A SHA-512 HMAC of the text under the key.
std::string HmacSha512Hex(std::string_view key, std::string_view text);

/// Compares secrets in a time that does not depend on where they differ.
bool SecretsEqual(std::string_view a, std::string_view b);

/// Hexadecimal digits from the system's source of randomness, two for each byte.
std::string RandomToken(std::size_t byteCount = 16);

/// A salted scrypt hash, with its salt, as one text to store.
std::string HashPassword(std::string_view password);
bool VerifyPassword(std::string_view password, std::string_view stored);

/// The standard alphabet, with padding.
std::string ToBase64(ByteSpan bytes);
std::optional<Bytes> FromBase64(std::string_view text);

}  // namespace Engine
