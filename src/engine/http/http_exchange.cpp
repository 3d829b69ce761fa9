/*
 * Finds header lines by name, the first match winning, so that `Set` changes a line in place and
 * keeps the spelling of its name.
 */
#include "engine/http/http_exchange.h"

#include <algorithm>

#include <strings.h>

namespace Engine {
namespace {

auto Named(std::string_view name) {
    return [name](const HttpHeaders::Line& line) {
        // Without the size check, a search for "Content" would match "Content-Type".
        return line.first.size() == name.size() && strncasecmp(line.first.data(), name.data(), name.size()) == 0;
    };
}

}  // namespace

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    auto line = std::ranges::find_if(m_lines, Named(name));
    if (line == m_lines.end()) return std::nullopt;
    return line->second;
}

void HttpHeaders::Set(std::string_view name, std::string_view value) {
    auto line = std::ranges::find_if(m_lines, Named(name));
    if (line == m_lines.end()) {
        m_lines.emplace_back(name, value);
    } else {
        line->second = value;
    }
}

}  // namespace Engine
