#include "game/server_link/http/credentials.h"

#include <algorithm>
#include <array>

#include "engine/core/text.h"

namespace Http {
namespace {

// The device id opens its player's account as well as a token does, and a room ticket lets its holder into battles.
constexpr std::array<std::string_view, 6> kCredentials = {"password", "token",         "mailruGCOTP",
                                                          "device",   "identityToken", "roomTicket"};
constexpr std::array<std::string_view, 2> kAddresses = {"Email", "email"};

/// Where the JSON value that starts at `start` ends; a text that is never closed runs to the end.
size_t EndOfValue(std::string_view text, size_t start) {
    if (text[start] != '"') return std::min(text.find_first_of(",}]", start), text.size());
    for (size_t i = start + 1; i < text.size(); i += text[i] == '\\' ? 2 : 1) {
        if (text[i] == '"') return i + 1;
    }
    return text.size();
}

void MaskMembers(std::string& text, std::string_view name) {
    const std::string key = fmt::format("\"{}\"", name);
    for (size_t at = text.find(key); at != text.npos; at = text.find(key, at + key.size())) {
        const size_t start = text.find_first_not_of(" \t\r\n:", at + key.size());
        if (start == text.npos || text.find(':', at) > start) continue;
        text.replace(start, EndOfValue(text, start) - start, fmt::format("\"{}\"", kMask));
    }
}

}  // namespace

bool IsCredential(std::string_view name) {
    return std::ranges::find(kCredentials, name) != kCredentials.end();
}

std::string MaskJson(std::string_view text) {
    std::string masked(text);
    for (std::string_view name : kCredentials) MaskMembers(masked, name);
    for (std::string_view name : kAddresses) MaskMembers(masked, name);
    return masked;
}

std::string MaskAddress(std::string_view address) {
    const size_t mark = address.find('?');
    if (mark == address.npos) return std::string(address);
    auto pairs = Engine::Split(address.substr(mark + 1), '&');
    for (std::string& pair : pairs) {
        if (const std::string name = pair.substr(0, pair.find('=')); IsCredential(name)) pair = name + "=" + kMask;
    }
    return std::string(address.substr(0, mark + 1)) + Engine::Join(pairs, "&");
}

}  // namespace Http
