#include "engine/http/http_host.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <span>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/text.h"
#include "engine/http/arrival_watch.h"
#include "engine/http/connection_admission.h"

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr int kBadRequest = 400;
constexpr int kMethodNotAllowed = 405;
constexpr int kTimedOut = 408;
constexpr int kTooLarge = 413;
constexpr int kUnsupportedMediaType = 415;
/// Far more than the players of one server keep busy, so that slow or silent connections leave room for the rest.
constexpr std::size_t kWorkers = 128;
/// How long a connection may keep quiet, how long the head of its request may take to arrive, and how long the whole of it.
constexpr std::chrono::seconds kQuietSeconds(2);
constexpr std::chrono::seconds kHeadSeconds(3);
constexpr std::chrono::seconds kWholeRequest(10);
/// Connections that the system holds while they wait to be taken up; the library's own five drop a burst of newcomers.
constexpr int kListenBacklog = 1024;
constexpr std::size_t kReadBufferBytes = 16 << 10;
constexpr std::string_view kBusyAnswer =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\nRetry-After: 1\r\n\r\n";

/// The library's pool, with the room above. The worker that went idle last is the one woken first, so that the few threads
/// that a server's usual load keeps busy serve every request; a thread starts only when a task finds none idle, so the rest
/// of the room is never started, and never takes up a stack or the memory that a thread gathers once it has served.
class Workers final : public httplib::TaskQueue {
public:
    /// `beforeStopping` runs when the pool is shut down, before it stops taking tasks.
    explicit Workers(std::function<void()> beforeStopping) : m_beforeStopping(std::move(beforeStopping)) {}

    void enqueue(std::function<void()> task) override {
        const std::scoped_lock lock(m_mutex);
        m_tasks.push_back(std::move(task));
        if (m_idle.empty()) {
            // The new thread takes the task once this lock is let go, unless a worker that comes back first does.
            if (m_started < kWorkers && !m_isStopping) {
                Worker& fresh = m_workers[m_started++];
                fresh.thread = std::thread([this, &fresh] { Work(fresh); });
            }
            return;
        }
        Worker& next = *m_idle.back();
        m_idle.pop_back();
        next.isCalled = true;
        next.wake.notify_one();
    }

    void shutdown() override {
        m_beforeStopping();
        std::size_t started = 0;
        {
            const std::scoped_lock lock(m_mutex);
            m_isStopping = true;
            started = m_started;
            for (Worker& worker : std::span(m_workers).first(started)) worker.wake.notify_one();
        }
        for (Worker& worker : std::span(m_workers).first(started)) worker.thread.join();
    }

private:
    /// One thread of the pool, and what wakes it.
    struct Worker {
        std::thread thread;
        std::condition_variable wake;
        bool isCalled = false;  ///< Taken off the idle ones for a task, which another worker may have taken first.
    };

    void Work(Worker& self) {
        // A thread that has never served waits behind those that have, however late it started.
        bool hasServed = false;
        for (;;) {
            std::function<void()> task;
            {
                std::unique_lock lock(m_mutex);
                while (m_tasks.empty() && !m_isStopping) {
                    self.isCalled = false;
                    m_idle.insert(hasServed ? m_idle.end() : m_idle.begin(), &self);
                    self.wake.wait(lock, [&] { return self.isCalled || m_isStopping; });
                }
                if (m_tasks.empty()) return;
                task = std::move(m_tasks.front());
                m_tasks.pop_front();
            }
            hasServed = true;
            task();
        }
    }

    const std::function<void()> m_beforeStopping;
    std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
    std::vector<Worker*> m_idle;  ///< The last to go idle at the back, those that never served at the front.
    bool m_isStopping = false;
    std::size_t m_started = 0;  ///< The workers whose threads run, from the first.
    std::array<Worker, kWorkers> m_workers;
};

/// The address and port of one end of a socket.
struct Endpoint {
    std::string address;
    int port = 0;
};

Endpoint EndpointOf(int socket, bool isPeer) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const auto found = isPeer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                              : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    if (found != 0 || (address.ss_family != AF_INET && address.ss_family != AF_INET6)) return {};
    const bool isSix = address.ss_family == AF_INET6;
    const auto& four = reinterpret_cast<const sockaddr_in&>(address);
    const auto& six = reinterpret_cast<const sockaddr_in6&>(address);
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(address.ss_family, isSix ? static_cast<const void*>(&six.sin6_addr) : static_cast<const void*>(&four.sin_addr),
              text, sizeof text);
    return {text, ntohs(isSix ? six.sin6_port : four.sin_port)};
}

/// One accepted connection as the library reads and writes it, starting with the bytes that came before it was served. A read
/// waits no longer than the connection may keep quiet, nor past the deadline of the part of the request that is coming: the
/// head, then the whole.
class Connection final : public httplib::Stream {
public:
    Connection(int socket, std::string arrived)
        : m_socket(socket), m_peer(EndpointOf(socket, true)), m_arrived(std::move(arrived)) {}

    const std::string& PeerAddress() const { return m_peer.address; }
    void HeadArrived() { m_deadline = m_taken + kWholeRequest; }
    bool IsLate() const { return SteadyClock::now() >= m_deadline; }

    bool is_readable() const override {
        return m_arrivedOffset < m_arrived.size() || m_offset < m_filled || Await(POLLIN, m_deadline);
    }
    bool is_writable() const override { return Await(POLLOUT, SteadyClock::time_point::max()); }

    ssize_t read(char* bytes, size_t size) override {
        if (m_arrivedOffset < m_arrived.size()) {
            const std::size_t taken = std::min(size, m_arrived.size() - m_arrivedOffset);
            std::copy_n(m_arrived.begin() + static_cast<std::ptrdiff_t>(m_arrivedOffset), taken, bytes);
            m_arrivedOffset += taken;
            return static_cast<ssize_t>(taken);
        }
        if (m_offset == m_filled) {
            if (!Await(POLLIN, m_deadline)) return -1;
            ssize_t count = 0;
            do {
                count = recv(m_socket, m_buffer.data(), m_buffer.size(), 0);
            } while (count < 0 && errno == EINTR);
            if (count <= 0) return count;
            m_offset = 0;
            m_filled = static_cast<std::size_t>(count);
        }
        const std::size_t taken = std::min(size, m_filled - m_offset);
        std::copy_n(m_buffer.begin() + static_cast<std::ptrdiff_t>(m_offset), taken, bytes);
        m_offset += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t count = 0;
        do {
            count = send(m_socket, bytes, size, MSG_NOSIGNAL);
        } while (count < 0 && errno == EINTR);
        return count;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = m_peer.address;
        port = m_peer.port;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        const Endpoint local = EndpointOf(m_socket, false);
        ip = local.address;
        port = local.port;
    }
    int socket() const override { return m_socket; }

private:
    /// True once the socket is ready for `events`, within the quiet time and before `deadline`.
    bool Await(short events, SteadyClock::time_point deadline) const {
        for (;;) {
            const auto now = SteadyClock::now();
            const auto until = std::min(now + kQuietSeconds, deadline);
            if (until <= now) return false;
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - now);
            pollfd watched{.fd = m_socket, .events = events, .revents = 0};
            const int ready = poll(&watched, 1, static_cast<int>(wait.count()));
            if (ready > 0) return true;
            if (ready == 0 || errno != EINTR) return false;
        }
    }

    const int m_socket;
    const Endpoint m_peer;
    const std::string m_arrived;
    std::size_t m_arrivedOffset = 0;
    const SteadyClock::time_point m_taken = SteadyClock::now();
    SteadyClock::time_point m_deadline = m_taken + kHeadSeconds;
    std::array<char, kReadBufferBytes> m_buffer{};
    std::size_t m_offset = 0;
    std::size_t m_filled = 0;
};

/// Says "busy" if the peer can take it at once, without waiting for it to read, and hangs up.
void TurnAway(int socket) {
    send(socket, kBusyAnswer.data(), kBusyAnswer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

/// The connection that this thread serves.
thread_local Connection* t_connection = nullptr;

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

std::optional<std::size_t> DeclaredLength(const httplib::Request& request) {
    if (!request.has_header("Content-Length")) return std::nullopt;
    const std::string text = request.get_header_value("Content-Length");
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return length;
}

/// A packed body would be unpacked by the library as it is read, hundreds of bytes for each that came, before anything about
/// it is known; nobody who talks to this host packs what he sends.
bool IsPacked(const httplib::Request& request) {
    for (std::size_t each = 0; each < request.get_header_value_count("Content-Encoding"); ++each) {
        if (ToLower(Trim(request.get_header_value("Content-Encoding", each))) != "identity") return true;
    }
    return false;
}

/// Refuses, before its body is read, a request of a method that has no handler here, whose body the library would read whole
/// and unpack before it found none, and a packed request of any method.
httplib::Server::HandlerResponse RefuseUnread(const httplib::Request& request, httplib::Response& response) {
    const bool isServed = request.method == "GET" || request.method == "HEAD" || request.method == "POST";
    if (isServed && !IsPacked(request)) return httplib::Server::HandlerResponse::Unhandled;
    Send({.status = isServed ? kUnsupportedMediaType : kMethodNotAllowed}, response);
    if (!isServed) response.set_header("Allow", "GET, HEAD, POST");
    return httplib::Server::HandlerResponse::Handled;
}

/// The library's own reading refuses forms over 8 KB, so the body is taken in here, no further than the path allows.
void ServePost(const HttpHost::Handler& handler, std::size_t largest, const httplib::Request& request,
               httplib::Response& response, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) return Send({.status = kBadRequest}, response);
    if (DeclaredLength(request).value_or(0) > largest) return Send({.status = kTooLarge}, response);
    HttpVisit visit = Describe(request);
    const bool isWhole = read([&](const char* bytes, size_t count) {
        visit.body.append(bytes, count);
        return visit.body.size() <= largest;
    });
    if (!isWhole) {
        const bool isLate = t_connection && t_connection->IsLate();
        return Send({.status = visit.body.size() > largest ? kTooLarge : isLate ? kTimedOut : kBadRequest}, response);
    }
    Send(handler(visit), response);
}

}  // namespace

/// The library's server. An accepted connection waits in an `ArrivalWatch` until its request has come, and is then served
/// through a `Connection` by a worker, with no more of them at once for one address than the limits allow.
class HttpHost::Listener final : public httplib::Server {
public:
    explicit Listener(int connectionsPerAddress)
        : m_admission(std::max(connectionsPerAddress / kWaitingPerServed, 1)),
          m_watch([this](int socket, std::string bytes) { HandOn(socket, std::move(bytes)); }, connectionsPerAddress,
                  kHeadSeconds, kWholeRequest) {}

    /// Lets more connections wait for the accepting thread than the library asks for.
    void DeepenBacklog() { ::listen(svr_sock_, kListenBacklog); }

    httplib::TaskQueue* MakeWorkers() {
        m_workers = new Workers([this] { m_watch.Stop(); });
        return m_workers;
    }

private:
    /// Of one address, those that wait for their requests to come may be this many times those that are served.
    static constexpr int kWaitingPerServed = 2;

    bool process_and_close_socket(int socket) override {
        if (m_watch.Watch(socket, EndpointOf(socket, true).address)) return true;
        TurnAway(socket);
        return false;
    }

    void HandOn(int socket, std::string bytes) {
        m_workers->enqueue([this, socket, bytes = std::move(bytes)]() mutable { Serve(socket, std::move(bytes)); });
    }

    void Serve(int socket, std::string bytes) {
        Connection connection(socket, std::move(bytes));
        if (!m_admission.Enter(connection.PeerAddress())) return TurnAway(socket);
        t_connection = &connection;
        bool isClosed = false;
        process_request(connection, true, isClosed, [&](httplib::Request&) { connection.HeadArrived(); });
        t_connection = nullptr;
        m_admission.Leave(connection.PeerAddress());
        shutdown(socket, SHUT_RDWR);
        close(socket);
    }

    ConnectionAdmission m_admission;
    Workers* m_workers = nullptr;  ///< The library's, made by it through `MakeWorkers`.
    ArrivalWatch m_watch;
};

HttpHost::HttpHost(const std::string& address, int port, Handler handler, HttpLimits limits)
    : m_server(std::make_unique<Listener>(limits.connectionsPerAddress)) {
    Configure(handler, limits);
    const int bound = port == 0 ? m_server->bind_to_any_port(address) : m_server->bind_to_port(address, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on {} port {}", address, port));
    m_server->DeepenBacklog();
    m_url = address.find(':') == address.npos ? fmt::format("http://{}:{}", address, bound)
                                              : fmt::format("http://[{}]:{}", address, bound);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop that came before the thread had begun to listen would be lost.
    while (!m_server->is_running()) std::this_thread::yield();
}

HttpHost::~HttpHost() {
    Stop();
}

void HttpHost::Stop() {
    if (!m_thread.joinable()) return;
    m_server->stop();
    m_thread.join();
}

void HttpHost::Configure(const Handler& handler, const HttpLimits& limits) {
    m_server->new_task_queue = [server = m_server.get()] { return server->MakeWorkers(); };
    m_server->set_tcp_nodelay(true);
    m_server->set_keep_alive_max_count(1);
    m_server->set_read_timeout(kQuietSeconds);
    m_server->set_write_timeout(kQuietSeconds);
    // The default would let a second server share the port unnoticed.
    m_server->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    m_server->set_pre_routing_handler(RefuseUnread);
    m_server->Get(".*", [handler](const httplib::Request& request, httplib::Response& response) {
        Send(handler(Describe(request)), response);
    });
    m_server->Post(".*", [handler, largestBody = limits.largestBody](const httplib::Request& request, httplib::Response& response,
                                                                     const httplib::ContentReader& read) {
        const std::size_t largest = std::min(largestBody ? largestBody(request.path) : kMaxBodyBytes, kMaxBodyBytes);
        ServePost(handler, largest, request, response, read);
    });
}

}  // namespace Engine
