#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "engine/http/http_exchange.h"

namespace httplib {
class Server;
}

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

/// An HTTP server. It calls its handler from threads of its own, possibly many at once, until it is destroyed. A connection that
/// keeps quiet for two seconds, or a request that has not come whole within ten, headers or body, is given up.
class HttpHost {
public:
    using Handler = std::function<HttpAnswer(const HttpVisit&)>;

    static constexpr size_t kMaxBodyBytes = 16 << 20;

    /// Port 0 takes any free one. Throws `std::runtime_error` when the address cannot be bound.
    HttpHost(const std::string& address, int port, Handler handler);
    ~HttpHost();

    /// The base address, without a closing "/".
    const std::string& Url() const { return m_url; }

private:
    class Deadlines;

    void Configure(const Handler& handler);

    std::unique_ptr<httplib::Server> m_server;
    std::unique_ptr<Deadlines> m_deadlines;
    std::string m_url;
    std::thread m_thread;
};

}  // namespace Engine
