/*
 * Escapes and unescapes text for web addresses, and takes forms and addresses apart. Both escapers
 * share one loop and differ only in what a space becomes. The form functions split on the raw
 * separators and escape or unescape each part by itself, so an "&" or "=" inside a value survives
 * the round trip.
 */
#include "engine/http/url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "engine/core/text.h"

namespace Engine {
namespace {

// Spelled out in ASCII because std::isalnum depends on the locale and is undefined for negative
// chars.
bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
           c == '~';
}

std::string Escape(std::string_view text, std::string_view space) {
    std::string escaped;
    for (char c : text) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else if (c == ' ') {
            escaped += space;
        } else {
            // Works byte by byte: "é" in UTF-8 becomes "%C3%A9". Without the cast, bytes from 0x80
            // up could format as negative numbers.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace

std::string EscapeUriData(std::string_view text) {
    return Escape(text, "%20");
}

std::string EscapeFormText(std::string_view text) {
    return Escape(text, "+");
}

std::string UnescapeFormText(std::string_view text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        // Both digits must be read for the end pointer to match. "%4G" stops after one digit and
        // "%4" at the end is too short, so both stay as they are.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(&text[i + 1], &text[i] + 3, byte, 16).ptr == &text[i] + 3) {
            plain += static_cast<char>(byte);
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

std::string EncodeForm(const FormFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) {
        // Every field adds at least "=", so the text is empty only before the first one.
        if (!text.empty()) text += '&';
        text += EscapeFormText(name) + '=' + EscapeFormText(value);
    }
    return text;
}

FormFields DecodeForm(std::string_view text) {
    FormFields fields;
    while (!text.empty()) {
        const std::string_view pair = text.substr(0, text.find('&'));
        // The minimum covers the last pair, which has no "&" after it. "a=1&&b" gives a with "1",
        // skips the empty pair, then gives b with an empty value.
        text.remove_prefix(std::min(text.size(), pair.size() + 1));
        if (pair.empty()) continue;
        // Only the first "=" separates: "x=1=2" has the value "1=2".
        const std::string_view name = pair.substr(0, pair.find('='));
        fields.emplace_back(UnescapeFormText(name), UnescapeFormText(pair.substr(std::min(pair.size(), name.size() + 1))));
    }
    return fields;
}

bool IsWebAddress(std::string_view address) {
    // Taken as unsigned, so that UTF-8 bytes do not compare as below the space.
    if (std::ranges::any_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
    return std::ranges::any_of(std::array<std::string_view, 2>{"http://", "https://"}, [&](std::string_view scheme) {
        const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == b; };
        return address.size() > scheme.size() && std::ranges::equal(address.substr(0, scheme.size()), scheme, sameLetter) &&
               address[scheme.size()] != '/';
    });
}

HostAndPort HostAndPortOf(std::string_view webAddress) {
    const std::size_t schemeEnd = webAddress.find("://");
    std::string_view authority = schemeEnd == webAddress.npos ? webAddress : webAddress.substr(schemeEnd + 3);
    // Cut before the search for a colon, so that one in the path is not taken for the port's.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // The last colon, since an IPv6 host has its own: "[::1]:8080" splits into "[::1]" and 8080.
    const std::size_t colon = authority.rfind(':');
    if (colon == authority.npos) return {std::string(authority), webAddress.starts_with("https") ? 443 : 80};
    return {std::string(authority.substr(0, colon)), ParseInt(authority.substr(colon + 1)).value_or(0)};
}

}  // namespace Engine
