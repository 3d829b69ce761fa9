#include "engine/http/http_host.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

#include <fmt/format.h>
#include <httplib.h>

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;
constexpr int kTimedOut = 408;
/// Far more than the players of one server keep busy, so that slow or silent connections leave room for the rest.
constexpr std::size_t kWorkers = 128;
/// How long a connection may keep quiet, and how long a whole request may take to arrive.
constexpr std::chrono::seconds kQuietSeconds(2);
constexpr std::chrono::seconds kWholeRequest(10);

/// When the connection that this thread serves was taken up.
thread_local Clock::time_point t_taken;

/// The library's pool, with the room above and the time at which each connection was taken up.
class Workers final : public httplib::TaskQueue {
public:
    Workers() {
        for (std::size_t count = 0; count < kWorkers; ++count) m_threads.emplace_back([this] { Work(); });
    }

    void enqueue(std::function<void()> task) override {
        {
            const std::scoped_lock lock(m_mutex);
            m_tasks.push_back(std::move(task));
        }
        m_wake.notify_one();
    }

    void shutdown() override {
        {
            const std::scoped_lock lock(m_mutex);
            m_isStopping = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads) thread.join();
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return m_isStopping || !m_tasks.empty(); });
                if (m_tasks.empty()) return;
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            t_taken = Clock::now();
            task();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    bool m_isStopping = false;
    std::vector<std::thread> m_threads;
};

HttpVisit Describe(const httplib::Request& request) {
    HttpVisit visit{.isPost = request.method == "POST", .path = request.path, .from = request.remote_addr};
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
    bool isLate = false;
    const bool isWhole = read([&](const char* bytes, size_t count) {
        visit.body.append(bytes, count);
        isLate = Clock::now() - t_taken > kWholeRequest;
        return visit.body.size() <= HttpHost::kMaxBodyBytes && !isLate;
    });
    if (!isWhole) {
        const bool isLarge = visit.body.size() > HttpHost::kMaxBodyBytes;
        return Send({.status = isLarge ? kTooLarge : isLate ? kTimedOut : kBadRequest}, response);
    }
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
    m_server->new_task_queue = [] { return new Workers; };
    m_server->set_tcp_nodelay(true);
    m_server->set_keep_alive_max_count(1);
    m_server->set_read_timeout(kQuietSeconds);
    m_server->set_write_timeout(kQuietSeconds);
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
