#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Backend {

/// The handlers' one at a time. A turn that comes free goes to the waiting request whose address has held the turns least of
/// late, not to the one that came first: an address that asks for costly work over and over waits behind one that asks for
/// little, so a bystander waits for at most the handler in hand, whatever the others' work costs.
class FairTurns {
public:
    /// A turn held from its taking until it is given back or destroyed.
    class Turn {
    public:
        Turn(FairTurns& turns, const std::string& address) : m_turns(&turns) { turns.Take(address); }
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;
        ~Turn() { GiveBack(); }

        void GiveBack() {
            if (m_turns) std::exchange(m_turns, nullptr)->Give();
        }

    private:
        FairTurns* m_turns;
    };

    /// The requests that wait for a turn now.
    std::size_t WaitingTakers() const;

private:
    using Clock = std::chrono::steady_clock;
    /// The seconds that an address held the turns, halved for each second since they were counted.
    struct Held {
        double seconds = 0;  ///< In seconds, as they stood at `at`.
        Clock::time_point at;
    };
    /// A request that waits for its turn, and the ticket that says when it came.
    struct Waiting {
        const std::string* address;
        std::uint64_t ticket;
    };

    void Take(const std::string& address);
    void Give();
    double HeldOfLate(const std::string& address, Clock::time_point now) const;

    mutable std::mutex m_mutex;
    std::condition_variable m_handedOn;
    bool m_isTaken = false;
    std::uint64_t m_nextTicket = 0;
    std::uint64_t m_chosen = 0;  ///< The ticket that the last turn went to, until its waiter wakes; 0 for none.
    std::vector<Waiting> m_waiting;
    std::unordered_map<std::string, Held> m_held;
    std::string m_holder;
    Clock::time_point m_since;
    Clock::time_point m_forgotAt;  ///< When faded addresses were last forgotten.
};

}  // namespace Backend
