/*
 * Waits on one thread for requests on many sockets, and hands over a socket with its bytes once
 * the head and a limited part of the body are in. Watch adds a socket under the mutex and writes
 * to a pipe, which ends the current poll so that Run takes the newcomer into its list. Run lets a
 * socket go in one of three ways: handed over, closed because its connection ended or failed, or
 * closed with a 408 when its time is up. Stop ends the thread and closes the rest.
 */
#include "engine/http/arrival_watch.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/text.h"

namespace Engine {
namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kLateAnswer = "HTTP/1.1 408 Request Timeout\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::size_t kReadBytes = 16 << 10;

/// The declared length of the body; none for a body of another kind, or one that its sender holds back until he is told to
/// go on, which whoever serves it reads.
std::optional<std::size_t> BodyLength(std::string_view head) {
    // Header names may come in any case. The line break that starts each search text keeps it from
    // matching inside a longer name, such as x-content-length.
    const std::string lower = ToLower(head);
    if (Contains(lower, "\r\ntransfer-encoding:") || Contains(lower, "\r\nexpect:")) return std::nullopt;
    constexpr std::string_view kLength = "\r\ncontent-length:";
    const std::size_t field = lower.find(kLength);
    if (field == std::string::npos) return 0;
    std::size_t start = field + kLength.size();
    while (start < lower.size() && lower[start] == ' ') ++start;
    std::size_t length = 0;
    const auto [end, error] = std::from_chars(lower.data() + start, lower.data() + lower.size(), length);
    // A value without digits, or one too large for size_t, gives none, and then only the head is
    // waited for.
    return error == std::errc() ? std::optional(length) : std::nullopt;
}

void Close(int socket, std::string_view answer = {}) {
    // Sends without waiting, since Run calls this with the mutex held. MSG_NOSIGNAL keeps a
    // connection that is already gone from raising SIGPIPE.
    if (!answer.empty()) send(socket, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

}  // namespace

ArrivalWatch::ArrivalWatch(Arrived arrived, int perAddress, std::chrono::seconds headTime, std::chrono::seconds wholeTime)
    : m_arrived(std::move(arrived)), m_perAddress(perAddress), m_headTime(headTime), m_wholeTime(wholeTime) {
    // Neither end blocks: a full pipe cannot hold up Wake, and draining stops when the pipe is
    // empty.
    if (pipe2(m_wakeUp, O_NONBLOCK | O_CLOEXEC) != 0) throw std::runtime_error("Cannot make the pipe of a watch");
    m_thread = std::thread([this] { Run(); });
}

ArrivalWatch::~ArrivalWatch() {
    Stop();
    // Only after Stop has joined the thread, which polls and reads this pipe.
    close(m_wakeUp[0]);
    close(m_wakeUp[1]);
}

// Must not be called from the arrived callback, which runs on the thread that is joined here. It
// may be called again, as the destructor does.
void ArrivalWatch::Stop() {
    {
        const std::scoped_lock lock(m_mutex);
        m_isStopping = true;
    }
    Wake();
    if (m_thread.joinable()) m_thread.join();
    const std::scoped_lock lock(m_mutex);
    for (const auto& [socket, awaited] : m_awaited) Close(socket);
    m_awaited.clear();
    m_countByAddress.clear();
}

bool ArrivalWatch::Watch(int socket, const std::string& address) {
    {
        const std::scoped_lock lock(m_mutex);
        // On false the socket stays with the caller; after true this class closes it or hands it
        // over.
        if (m_isStopping || m_awaited.size() >= kMostWatched) return false;
        int& count = m_countByAddress[address];
        if (count >= m_perAddress) return false;
        ++count;
        const auto now = Clock::now();
        m_awaited[socket] = {.address = address, .headDue = now + m_headTime, .wholeDue = now + m_wholeTime};
    }
    Wake();
    return true;
}

// The caller holds the mutex. The address is part of the entry, so the entry goes last. A count
// that reaches 0 is removed, so the map does not fill with past addresses.
void ArrivalWatch::Forget(std::map<int, Awaited>::iterator awaited) {
    if (const auto count = m_countByAddress.find(awaited->second.address);
        count != m_countByAddress.end() && --count->second <= 0)
        m_countByAddress.erase(count);
    m_awaited.erase(awaited);
}

void ArrivalWatch::Wake() const {
    const char byte = 0;
    // The result does not matter: if the pipe is full, the bytes in it wake the thread anyway.
    [[maybe_unused]] const auto written = write(m_wakeUp[1], &byte, 1);
}

bool ArrivalWatch::HasArrived(Awaited& awaited, std::size_t searchFrom) {
    const std::string& bytes = awaited.bytes;
    if (awaited.headSize == 0) {
        // The end mark may be split between two reads, so the search steps back by its four bytes:
        // with 100 bytes there before, it starts at 96.
        const std::size_t headEnd = bytes.find(kHeadEnd, searchFrom < kHeadEnd.size() ? 0 : searchFrom - kHeadEnd.size());
        // A head that reaches the limit without an end counts as arrived and is handed over as it
        // is.
        if (headEnd == std::string::npos) return bytes.size() >= kLongestHead;
        awaited.headSize = headEnd + kHeadEnd.size();
        const std::optional<std::size_t> length = BodyLength(std::string_view(bytes).substr(0, awaited.headSize));
        // A head of 200 bytes with a declared length of 50 waits for 250 bytes; a longer body is
        // waited for only up to kBodyReadAhead.
        awaited.wanted = awaited.headSize + (length ? std::min(*length, kBodyReadAhead) : 0);
    }
    return bytes.size() >= awaited.wanted;
}

bool ArrivalWatch::ReadSome(int socket, std::string& bytes) {
    std::array<char, kReadBytes> buffer{};
    ssize_t count = 0;
    do {
        count = recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
    } while (count < 0 && errno == EINTR);
    // Nothing to read for now still means open; any other error counts as closed.
    if (count < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
    if (count == 0) return false;
    bytes.append(buffer.data(), static_cast<std::size_t>(count));
    return true;
}

void ArrivalWatch::Run() {
    std::vector<pollfd> watched;
    for (;;) {
        auto due = Clock::time_point::max();
        watched.assign(1, {.fd = m_wakeUp[0], .events = POLLIN, .revents = 0});
        {
            const std::scoped_lock lock(m_mutex);
            // Stop sets the flag before it writes to the pipe, so a stop that comes just after
            // this test still ends the poll below.
            if (m_isStopping) return;
            for (const auto& [socket, awaited] : m_awaited) {
                watched.push_back({.fd = socket, .events = POLLIN, .revents = 0});
                due = std::min(due, awaited.Due());
            }
        }
        // Rounded up: 0.4 ms cut to 0 would make poll return at once, over and over, until the
        // time is reached. With no socket, -1 waits for the pipe alone.
        const auto wait = due == Clock::time_point::max()
                              ? -1
                              : std::max<long>(std::chrono::ceil<std::chrono::milliseconds>(due - Clock::now()).count(), 0);
        if (poll(watched.data(), watched.size(), static_cast<int>(wait)) < 0 && errno != EINTR) return;
        if (watched[0].revents != 0) {
            std::array<char, 64> drained{};
            while (read(m_wakeUp[0], drained.data(), drained.size()) > 0) {
            }
        }

        std::vector<std::pair<int, std::string>> arrived;
        {
            const std::scoped_lock lock(m_mutex);
            const auto now = Clock::now();
            for (std::size_t index = 1; index < watched.size(); ++index) {
                const int socket = watched[index].fd;
                const auto found = m_awaited.find(socket);
                if (found == m_awaited.end()) continue;
                Awaited& awaited = found->second;
                const std::size_t before = awaited.bytes.size();
                const bool hasNews = watched[index].revents != 0;
                const bool isOpen = !hasNews || ReadSome(socket, awaited.bytes);
                if (!isOpen) {
                    Close(socket);
                } else if (hasNews && HasArrived(awaited, before)) {
                    // Comes before the test of the time, so a request completed in the last round
                    // is still handed over.
                    arrived.emplace_back(socket, std::move(awaited.bytes));
                } else if (now >= awaited.Due()) {
                    Close(socket, kLateAnswer);
                } else {
                    continue;
                }
                Forget(found);
            }
        }
        // Called without the mutex, so the callback can call Watch, and other threads can too
        // while it runs.
        for (auto& [socket, bytes] : arrived) m_arrived(socket, std::move(bytes));
    }
}

}  // namespace Engine
