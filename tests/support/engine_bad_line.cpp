/*
 * Carries datagrams between clients and one target port, and harms them on the way. `Serve` runs
 * on its own thread: `Take` empties a socket, drops some datagrams and files the others under the
 * time they are due, and `Serve` sends those whose time has come. Each client gets its own socket
 * to the target, so the answers find their way back.
 */
#include "support/engine_bad_line.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {
namespace {

constexpr int kTickMilliseconds = 2;

/// A port of loopback, in the form that the socket calls take.
struct Address {
    explicit Address(int port = 0) : raw{AF_INET, htons(static_cast<std::uint16_t>(port)), {htonl(INADDR_LOOPBACK)}} {}

    sockaddr* Get() { return reinterpret_cast<sockaddr*>(&raw); }
    int Port() const { return ntohs(raw.sin_port); }

    sockaddr_in raw;
    socklen_t size = sizeof raw;
};

int OpenSocket() {
    const int opened = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (Address any; opened < 0 || bind(opened, any.Get(), any.size) != 0)
        throw std::system_error(errno, std::generic_category(), "The proxy has no socket");
    return opened;
}

}  // namespace

// The thread starts from its own initializer, last in the class, so it finds the sockets and the
// queue already built.
BadLine::BadLine(int targetPort, Faults faults) : m_targetPort(targetPort), m_faults(faults), m_entrance(OpenSocket()) {}

BadLine::~BadLine() {
    m_isClosing = true;
    // Comes before the sockets close, since the thread uses them and `m_exits` without a lock.
    m_thread.join();
    close(m_entrance);
    for (const auto& [port, exit] : m_exits) close(exit);
}

int BadLine::Port() const {
    Address own;
    getsockname(m_entrance, own.Get(), &own.size);
    return own.Port();
}

void BadLine::Serve() {
    while (!m_isClosing) {
        poll(nullptr, 0, kTickMilliseconds);
        Take(m_entrance, 0);
        for (const auto& [clientPort, exit] : m_exits) Take(exit, clientPort);
        while (!m_underWay.empty() && m_underWay.begin()->first <= Clock::now()) {
            const Datagram due = std::move(m_underWay.extract(m_underWay.begin()).mapped());
            Address to(due.port);
            sendto(due.socket, due.bytes.data(), due.bytes.size(), 0, to.Get(), to.size);
        }
    }
}

void BadLine::Take(int socket, int clientPort) {
    std::uint8_t buffer[4096];
    Address from;
    // The socket does not block, so the loop ends once it is drained. A size of 0 is an empty
    // datagram, which is passed on like the others.
    for (ssize_t size; (size = recvfrom(socket, buffer, sizeof buffer, 0, from.Get(), &from.size)) >= 0;) {
        if (m_isCut || m_dice.Chance(m_faults.loss)) {
            ++m_lost;
            continue;
        }
        Datagram datagram =
            socket == m_entrance ? Datagram{SocketFor(from.Port()), m_targetPort} : Datagram{m_entrance, clientPort};
        datagram.bytes.assign(buffer, buffer + size);
        const std::chrono::milliseconds delay(m_faults.delay + m_dice.Range(-m_faults.jitter, m_faults.jitter + 1));
        // Sorted by due time, which is what reorders: datagrams taken at 0 and 5 ms with delays of
        // 30 and 10 leave at 30 and 15, the second one first.
        m_underWay.emplace(Clock::now() + delay, std::move(datagram));
    }
}

int BadLine::SocketFor(int clientPort) {
    if (!m_exits.contains(clientPort)) m_exits[clientPort] = OpenSocket();
    return m_exits[clientPort];
}

}  // namespace Testing
