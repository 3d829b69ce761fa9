#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "engine/http/http_exchange.h"

namespace Engine {

/// A GET or POST that has reached an `HttpHost`.
struct HttpVisit {
    bool isPost = false;
    std::string path;   ///< Decoded.
    std::string query;  ///< What follows the "?", still encoded.
    HttpHeaders headers;
    std::string body;
    std::string from;  ///< The sender's address.
};

/// What an `HttpHost` sends back.
struct HttpAnswer {
    int status = 200;
    std::string contentType = "text/plain";
    std::string body;
    HttpHeaders headers;
};

/// How much of an `HttpHost` one request or one sender may take.
struct HttpLimits {
    /// Bytes of the longest body that a POST to a path may carry; a longer one is refused with 413, unread where its length
    /// is declared. Empty, or more than `kMaxBodyBytes`, means `kMaxBodyBytes`.
    std::function<std::size_t(std::string_view path)> largestBody;
    /// Connections of one address that are held at once while their requests come, and twice those that are served at once;
    /// those beyond are turned away with 503 as they come.
    int connectionsPerAddress = 32;
};

/// An HTTP server of GET, HEAD and POST. It refuses any other method, and a packed (compressed) body of any, before it reads the
/// body. It calls its handler from threads of its own, possibly many at once, until it is destroyed. A request's head
/// must come whole within three seconds of its connection and the whole request within ten; a connection that keeps quiet for
/// two seconds while it is served is given up. Until its request has come, a connection takes up none of the threads.
class HttpHost {
public:
    using Handler = std::function<HttpAnswer(const HttpVisit&)>;

    static constexpr std::size_t kMaxBodyBytes = 16 << 20;

    /// Port 0 takes any free one. Throws `std::runtime_error` when the address cannot be bound.
    HttpHost(const std::string& address, int port, Handler handler, HttpLimits limits = {});
    ~HttpHost();

    /// The base address, without a closing "/".
    const std::string& Url() const { return m_url; }
    /// Stops listening and serving, and joins every thread of its own; the destructor does it too.
    void Stop();

private:
    class Listener;

    void Configure(const Handler& handler, const HttpLimits& limits);

    std::unique_ptr<Listener> m_server;
    std::string m_url;
    std::thread m_thread;
};

}  // namespace Engine
