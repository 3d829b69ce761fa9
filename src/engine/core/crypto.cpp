/*
 * Wraps OpenSSL for digests, keyed digests, random tokens, password hashes and Base64. Library
 * failures throw, whereas malformed input to `VerifyPassword` or `FromBase64` gives false or an
 * empty optional. A password is hashed with a fresh random salt that is stored beside the key, and
 * verification repeats the hash with that salt and compares the whole text.
 */
#include "engine/core/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "engine/core/text.h"

namespace Engine {
namespace {

// The scrypt parameters are not part of the stored text, so changing one makes existing hashes
// fail to verify. Memory use is about 128 * 16384 * 8 bytes, or 16 MiB a hash.
constexpr std::uint64_t kScryptCost = 1 << 14;
constexpr std::uint64_t kScryptBlockSize = 8;
constexpr std::size_t kScryptKeyBytes = 32;

// For calls that report success as exactly 1; zero and negative results both throw.
void Require(int result, std::string_view operation) {
    if (result != 1) throw std::runtime_error(fmt::format("The cryptography library failed at {}", operation));
}

std::string Hex(const Bytes& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string DigestHex(std::string_view text, const EVP_MD* algorithm) {
    Bytes digest(static_cast<std::size_t>(EVP_MD_get_size(algorithm)));
    Require(EVP_Digest(text.data(), text.size(), digest.data(), nullptr, algorithm, nullptr), "a digest");
    return Hex(digest);
}

// The salt enters as its characters, not as decoded bytes, so verification can pass the stored
// field straight back.
std::string SaltedHash(std::string_view password, std::string_view salt) {
    Bytes key(kScryptKeyBytes);
    Require(EVP_PBE_scrypt(password.data(), password.size(), AsBytes(salt).data(), salt.size(), kScryptCost, kScryptBlockSize, 1,
                           0, key.data(), key.size()),
            "a password hash");
    return fmt::format("scrypt${}${}", salt, Hex(key));
}

}  // namespace

std::string HmacSha512Hex(std::string_view key, std::string_view text) {
    // Sized for the largest digest, then cut to the length that the library reports.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    const auto* made =
        HMAC(EVP_sha512(), key.data(), static_cast<int>(key.size()), AsBytes(text).data(), text.size(), digest.data(), &length);
    if (made == nullptr) throw std::runtime_error("The cryptography library failed at an HMAC");
    digest.resize(length);
    return Hex(digest);
}

std::string Sha512Hex(std::string_view text) {
    return DigestHex(text, EVP_sha512());
}
std::string Md5Hex(std::string_view text) {
    return DigestHex(text, EVP_md5());
}
bool SecretsEqual(std::string_view a, std::string_view b) {
    // The sizes must match first, because the comparison reads `a.size()` bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string RandomToken(std::size_t byteCount) {
    Bytes bytes(byteCount);
    Require(RAND_bytes(bytes.data(), static_cast<int>(byteCount)), "a random token");
    return Hex(bytes);
}

std::string HashPassword(std::string_view password) {
    return SaltedHash(password, RandomToken());
}

bool VerifyPassword(std::string_view password, std::string_view stored) {
    // The salt is hexadecimal and holds no '$', so a stored hash splits into exactly three fields.
    const std::vector<std::string> fields = Split(stored, '$');
    return fields.size() == 3 && SecretsEqual(SaltedHash(password, fields[1]), stored);
}

std::string ToBase64(ByteSpan bytes) {
    // Four characters for each started group of three bytes, plus the terminator that the encoder
    // writes: 4 bytes need 9, of which 8 are kept.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()))));
    return std::string(AsText(text));
}

std::optional<Bytes> FromBase64(std::string_view text) {
    if (text.empty()) return Bytes();
    // Counts from the first '=' to the end; without one, `find` gives `npos` and the padding is 0.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    // Refuses "AB=C", where a '=' is followed by more text.
    if (padding > 2 || (padding > 0 && !text.ends_with('='))) return std::nullopt;
    Bytes bytes(text.size());
    const int size = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
    // The decoder answers -1 for malformed text, and counts padding as decoded bytes: "QQ==" gives
    // 3, of which 1 is kept.
    if (size < static_cast<int>(padding)) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(size) - padding);
    return bytes;
}

}  // namespace Engine
