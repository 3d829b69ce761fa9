#include "engine/http/http_host.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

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

/// How often the connections are looked over for requests that are late.
constexpr std::chrono::milliseconds kSweepInterval(250);

/// When the connection that this thread serves was taken up.
thread_local Clock::time_point t_taken;

/// The library's pool, with the room above and the time at which each connection was taken up. The worker that went idle last is
/// the one woken first, so that the few threads that a server's usual load keeps busy serve every request: the rest never run,
/// and never take up the memory that a thread gathers once it has served.
class Workers final : public httplib::TaskQueue {
public:
    Workers() {
        for (Worker& worker : m_workers) worker.thread = std::thread([this, &worker] { Work(worker); });
    }

    void enqueue(std::function<void()> task) override {
        const std::scoped_lock lock(m_mutex);
        m_tasks.push_back(std::move(task));
        if (m_idle.empty()) return;
        Worker& next = *m_idle.back();
        m_idle.pop_back();
        next.isCalled = true;
        next.wake.notify_one();
    }

    void shutdown() override {
        {
            const std::scoped_lock lock(m_mutex);
            m_isStopping = true;
            for (Worker& worker : m_workers) worker.wake.notify_one();
        }
        for (Worker& worker : m_workers) worker.thread.join();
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
            t_taken = Clock::now();
            hasServed = true;
            task();
        }
    }

    std::mutex m_mutex;
    std::deque<std::function<void()>> m_tasks;
    std::vector<Worker*> m_idle;  ///< The last to go idle at the back, those that never served at the front.
    bool m_isStopping = false;
    std::array<Worker, kWorkers> m_workers;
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

/// The far end of a connected socket, as "address port", or nothing for any other descriptor.
std::optional<std::string> PeerOf(int descriptor, int localPort) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0) return std::nullopt;
    const auto portOf = [](const sockaddr_storage& of) {
        return ntohs(of.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(of).sin6_port
                                              : reinterpret_cast<const sockaddr_in&>(of).sin_port);
    };
    if ((address.ss_family != AF_INET && address.ss_family != AF_INET6) || portOf(address) != localPort) return std::nullopt;
    length = sizeof address;
    if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0) return std::nullopt;
    char text[INET6_ADDRSTRLEN] = {};
    const void* host = address.ss_family == AF_INET6
                           ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6&>(address).sin6_addr)
                           : static_cast<const void*>(&reinterpret_cast<sockaddr_in&>(address).sin_addr);
    inet_ntop(address.ss_family, host, text, sizeof text);
    return fmt::format("{} {}", text, portOf(address));
}

}  // namespace

/// Hangs up on each connection whose request has not come whole in time, however it dribbles in: the library only bounds
/// each read. The library does not tell which socket a thread serves, so the connections are found among the descriptors.
class HttpHost::Deadlines {
public:
    explicit Deadlines(int port) : m_port(port) {}
    ~Deadlines() {
        m_thread.request_stop();
        m_wake.notify_all();
    }

    /// The head of a request from this peer has come, and what follows is the handler's.
    void Arrived(const std::string& address, int port) {
        const std::scoped_lock lock(m_mutex);
        m_arrived[fmt::format("{} {}", address, port)] = Clock::now();
    }

private:
    /// A connection as first seen.
    struct Connection {
        std::string peer;
        Clock::time_point since;
    };

    void Watch(const std::stop_token& stop) {
        for (std::unique_lock lock(m_mutex); !stop.stop_requested();) {
            lock.unlock();
            Sweep();
            lock.lock();
            m_wake.wait_for(lock, kSweepInterval, [&] { return stop.stop_requested(); });
        }
    }

    void Sweep() {
        const auto now = Clock::now();
        std::map<ino_t, Connection> seen;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
            int descriptor = -1;
            try {
                descriptor = std::stoi(entry.path().filename().string());
            } catch (const std::exception&) {
                continue;
            }
            struct stat status{};
            if (fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode)) continue;
            const auto peer = PeerOf(descriptor, m_port);
            if (!peer) continue;
            const std::scoped_lock lock(m_mutex);
            const auto known = m_connections.find(status.st_ino);
            Connection connection =
                known != m_connections.end() && known->second.peer == *peer ? known->second : Connection{*peer, now};
            if (m_arrived.contains(*peer) || now - connection.since <= kWholeRequest) {
                seen.emplace(status.st_ino, std::move(connection));
                continue;
            }
            // A copy keeps the socket from being closed and its number used again before it is shut.
            const int copy = dup(descriptor);
            struct stat copied{};
            if (copy >= 0 && fstat(copy, &copied) == 0 && copied.st_ino == status.st_ino) shutdown(copy, SHUT_RDWR);
            if (copy >= 0) close(copy);
        }
        const std::scoped_lock lock(m_mutex);
        m_connections = std::move(seen);
        std::erase_if(m_arrived, [&](const auto& arrival) {
            const bool isLive =
                std::ranges::any_of(m_connections, [&](const auto& each) { return each.second.peer == arrival.first; });
            return !isLive && now - arrival.second > 2 * kWholeRequest;
        });
    }

    const int m_port;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::map<ino_t, Connection> m_connections;           ///< By the socket's inode.
    std::map<std::string, Clock::time_point> m_arrived;  ///< By peer.
    std::jthread m_thread{[this](const std::stop_token& stop) { Watch(stop); }};
};

HttpHost::HttpHost(const std::string& address, int port, Handler handler) : m_server(std::make_unique<httplib::Server>()) {
    Configure(handler);
    const int bound = port == 0 ? m_server->bind_to_any_port(address) : m_server->bind_to_port(address, port) ? port : -1;
    if (bound < 0) throw std::runtime_error(fmt::format("Cannot listen on {} port {}", address, port));
    m_url = address.find(':') == address.npos ? fmt::format("http://{}:{}", address, bound)
                                              : fmt::format("http://[{}]:{}", address, bound);
    m_deadlines = std::make_unique<Deadlines>(bound);
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    // A stop that came before the thread had begun to listen would be lost.
    while (!m_server->is_running()) std::this_thread::yield();
}

HttpHost::~HttpHost() {
    m_server->stop();
    m_thread.join();
    m_deadlines.reset();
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
    // The deadlines are there before the host listens, and outlive the threads that serve its requests.
    m_server->Get(".*", [this, handler](const httplib::Request& request, httplib::Response& response) {
        m_deadlines->Arrived(request.remote_addr, request.remote_port);
        Send(handler(Describe(request)), response);
    });
    m_server->Post(
        ".*", [this, handler](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
            m_deadlines->Arrived(request.remote_addr, request.remote_port);
            ServePost(handler, request, response, read);
        });
}

}  // namespace Engine
