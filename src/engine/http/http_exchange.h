#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Header lines in their order. Names match in any letter case.
class HttpHeaders {
public:
    using Line = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Line> lines) : m_lines(lines) {}

    std::optional<std::string> Find(std::string_view name) const;
    void Set(std::string_view name, std::string_view value);

    bool empty() const { return m_lines.empty(); }
    auto begin() const { return m_lines.begin(); }
    auto end() const { return m_lines.end(); }

private:
    std::vector<Line> m_lines;
};

/// What to ask of a server.
struct HttpQuery {
    std::string url;                  ///< Anything but http and https fails.
    std::optional<std::string> body;  ///< With a body, even an empty one, it is a POST; without, a GET.
    HttpHeaders headers;
    double timeout = 15;  ///< Real seconds for the whole exchange.
};

/// One query and, from a later frame on, its outcome.
struct HttpExchange {
    bool Succeeded() const { return isDone && error.empty(); }

    HttpQuery query;
    bool isDone = false;
    std::string error;    ///< Empty unless the transfer failed or the status is 400 or more.
    int statusCode = 0;   ///< 0 when no answer came.
    HttpHeaders headers;  ///< Empty when no answer came; otherwise the status line is among them as "STATUS".
    std::string body;     ///< Grows while the answer arrives.
};

}  // namespace Engine
