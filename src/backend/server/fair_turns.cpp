#include "backend/server/fair_turns.h"

#include <algorithm>
#include <cmath>

namespace Backend {
namespace {

/// What an address held counts half as much a second later.
constexpr double kHalfLifeSeconds = 1;
/// The addresses remembered before those whose holding has faded are forgotten.
constexpr std::size_t kAddressesKept = 4096;
/// Seconds held of late under which an address counts as having held nothing.
constexpr double kFaded = 1e-6;

}  // namespace

double FairTurns::HeldOfLate(const std::string& address, Clock::time_point now) const {
    const auto found = m_held.find(address);
    if (found == m_held.end()) return 0;
    const double since = std::chrono::duration<double>(now - found->second.at).count();
    return found->second.seconds * std::exp2(-since / kHalfLifeSeconds);
}

std::size_t FairTurns::WaitingTakers() const {
    const std::scoped_lock lock(m_mutex);
    return m_waiting.size();
}

void FairTurns::Take(const std::string& address) {
    std::unique_lock lock(m_mutex);
    if (m_isTaken || !m_waiting.empty()) {
        const std::uint64_t ticket = ++m_nextTicket;
        m_waiting.push_back({&address, ticket});
        m_handedOn.wait(lock, [&] { return m_chosen == ticket; });
        m_chosen = 0;
    }
    m_isTaken = true;
    m_holder = address;
    m_since = Clock::now();
}

void FairTurns::Give() {
    std::scoped_lock lock(m_mutex);
    const Clock::time_point now = Clock::now();
    const double held = std::chrono::duration<double>(now - m_since).count();
    m_held[m_holder] = {.seconds = HeldOfLate(m_holder, now) + held, .at = now};
    // Many addresses that held turns within the last seconds are forgotten once they fade, and looked over at most once a
    // second, so that a crowd of them costs no turn a walk over them all.
    if (m_held.size() > kAddressesKept && now - m_forgotAt >= std::chrono::seconds(1)) {
        m_forgotAt = now;
        std::erase_if(m_held, [&](const auto& entry) { return HeldOfLate(entry.first, now) < kFaded; });
    }
    if (m_waiting.empty()) {
        m_isTaken = false;
        return;
    }
    // The least held of late goes first, and of those the one that came first.
    const auto next = std::ranges::min_element(m_waiting, [&](const Waiting& left, const Waiting& right) {
        const double leftHeld = HeldOfLate(*left.address, now);
        const double rightHeld = HeldOfLate(*right.address, now);
        return leftHeld != rightHeld ? leftHeld < rightHeld : left.ticket < right.ticket;
    });
    m_chosen = next->ticket;
    m_waiting.erase(next);
    m_handedOn.notify_all();
}

}  // namespace Backend
