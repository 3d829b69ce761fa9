#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace Engine {

/// Holds accepted connections until their request has come, all on one thread, so that a connection that is slow to send
/// takes up no worker; each is handed on once its head and the start of its body are there, and closed when they are late.
class ArrivalWatch {
public:
    /// Gets a connection whose request has come, with the bytes of it that were read.
    using Arrived = std::function<void(int socket, std::string bytes)>;

    static constexpr std::size_t kMostWatched = 4096;
    /// Bytes read ahead of a body; the rest is read by whoever serves it.
    static constexpr std::size_t kBodyReadAhead = 32 << 10;
    /// Bytes of the longest head.
    static constexpr std::size_t kLongestHead = 16 << 10;

    /// No more than `perAddress` connections of one address are watched at once.
    ArrivalWatch(Arrived arrived, int perAddress, std::chrono::seconds headTime, std::chrono::seconds wholeTime);
    ArrivalWatch(const ArrivalWatch&) = delete;
    ArrivalWatch& operator=(const ArrivalWatch&) = delete;
    ~ArrivalWatch();

    /// Takes over the socket; false, and the socket is the caller's still, when too many are watched already, for its
    /// address or in all.
    bool Watch(int socket, const std::string& address);
    /// Closes every connection that it still holds, and hands on no more. Once it returns, nothing is handed on.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;

    /// A connection whose request is still coming.
    struct Awaited {
        std::string address;
        std::string bytes;
        std::size_t headSize = 0;  ///< Bytes, with the blank line that ends it; 0 until it has come.
        std::size_t wanted = 0;    ///< Bytes that must have come before it is handed on, once the head has come.
        Clock::time_point headDue;
        Clock::time_point wholeDue;

        Clock::time_point Due() const { return headSize == 0 ? headDue : wholeDue; }
    };

    void Run();
    /// True once the request has come far enough, or can never be served; false while more must come. `searchFrom` is where
    /// the bytes that came last begin.
    static bool HasArrived(Awaited& awaited, std::size_t searchFrom);
    /// Reads what has come; false when the peer has hung up or the connection has failed.
    static bool ReadSome(int socket, std::string& bytes);
    void Wake() const;
    void Forget(std::map<int, Awaited>::iterator awaited);

    const Arrived m_arrived;
    const int m_perAddress;
    const std::chrono::seconds m_headTime;
    const std::chrono::seconds m_wholeTime;
    int m_wakeUp[2] = {-1, -1};  ///< A pipe, whose write end stirs the watching thread.
    std::mutex m_mutex;
    std::map<int, Awaited> m_awaited;             ///< By socket.
    std::map<std::string, int> m_countByAddress;  ///< Of those awaited.
    bool m_isStopping = false;
    std::thread m_thread;
};

}  // namespace Engine
