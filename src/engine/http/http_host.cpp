#include "engine/http/http_host.h"

#include <fmt/format.h>
#include <httplib.h>

namespace Engine {
namespace {

constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;

HttpVisit Describe(const httplib::Request& request) {
    HttpVisit visit{.isPost = request.method == "POST", .path = request.path};
    if (const size_t mark = request.target.find('?'); mark != std::string::npos) visit.query = request.target.substr(mark + 1);
    for (const auto& [name, value] : request.headers) visit.headers.Set(name, value);
    return visit;
}

void Send(const HttpAnswer& answer, httplib::Response& response) {
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
    response.set_content(answer.body, answer.contentType);
}

/// The library's own reading refuses forms over 8 KB, so the body is taken in here.
void ServePost(const HttpHost::Handler& handler, const httplib::Request& request, httplib::Response& response,
               const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) return Send({.status = kBadRequest}, response);
    HttpVisit visit = Describe(request);
    const bool isWhole = read([&](const char* bytes, size_t count) {
        visit.body.append(bytes, count);
        return visit.body.size() <= HttpHost::kMaxBodyBytes;
    });
    if (!isWhole) return Send({.status = visit.body.size() > HttpHost::kMaxBodyBytes ? kTooLarge : kBadRequest}, response);
    Send(handler(visit), response);
}

}  // namespace

HttpHost::HttpHost(const std::string& address, int port, Handler handler) : m_server(std::make_unique<httplib::Server>()) {
    Configure(handler);
    const int bound = port == 0 ? m_server->bind_to_any_port(address) : m_server->bind_to_port(address, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on {} port {}", address, port));
    m_url = address.find(':') == address.npos ? fmt::format("http://{}:{}", address, bound)
                                              : fmt::format("http://[{}]:{}", address, bound);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop that came before the thread had begun to listen would be lost.
    while (!m_server->is_running()) std::this_thread::yield();
}

HttpHost::~HttpHost() {
    m_server->stop();
    m_thread.join();
}

void HttpHost::Configure(const Handler& handler) {
    m_server->set_tcp_nodelay(true);
    m_server->set_keep_alive_max_count(1);
    // The default would let a second server share the port unnoticed.
    m_server->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    m_server->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
        Send(handler(Describe(request)), response);
    });
    m_server->Post(".*", httplib::Server::HandlerWithContentReader(std::bind_front(ServePost, handler)));
}

}  // namespace Engine
