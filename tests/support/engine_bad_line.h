#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <thread>

#include "engine/core/bytes.h"
#include "engine/core/random.h"

namespace Testing {

/// A UDP proxy on loopback that delays, reorders and loses datagrams on their way to and from one port.
class BadLine {
public:
    /// What befalls a datagram, in either direction.
    struct Faults {
        int delay = 0;   ///< Milliseconds.
        int jitter = 0;  ///< Milliseconds more or less.
        float loss = 0;  ///< 0 to 1.
    };

    BadLine(int targetPort, Faults faults);
    ~BadLine();

    int Port() const;
    int LostCount() const { return m_lost; }
    /// While cut, every datagram is lost.
    void Cut(bool isCut) { m_isCut = isCut; }

private:
    using Clock = std::chrono::steady_clock;

    /// A datagram that waits for its time.
    struct Datagram {
        int socket = -1;
        int port = 0;
        Engine::Bytes bytes;
    };

    void Serve();
    void Take(int socket, int clientPort);
    int SocketFor(int clientPort);

    const int m_targetPort;
    const Faults m_faults;
    const int m_entrance;        ///< The socket that clients talk to.
    std::map<int, int> m_exits;  ///< Each client's own socket to the target, by the client's port.
    std::multimap<Clock::time_point, Datagram> m_underWay;
    Engine::Random m_dice;
    std::atomic<int> m_lost = 0;
    std::atomic<bool> m_isCut = false;
    std::atomic<bool> m_isClosing = false;
    std::thread m_thread{&BadLine::Serve, this};
};

}  // namespace Testing
