/*
 * Works out what a sender has left only when asked, from the last take and the time since.
 */
#include "backend/server/allowances.h"

#include <algorithm>

namespace Backend {
namespace {

constexpr std::size_t kMostRemembered = 100'000;

}  // namespace

double Allowances::LeftNow(const Left& left, const Rate& rate, double now) {
    if (rate.count <= 0 || rate.seconds <= 0) return 0;
    // With 6 per 60 seconds, 2 left grow to 5 after 30 seconds, and never past 6. A clock that
    // steps back takes nothing away.
    return std::min<double>(rate.count, left.count + std::max(now - left.since, 0.0) * rate.count / rate.seconds);
}

bool Allowances::Allows(const std::string& who, const Rate& rate, double now, double amount) const {
    const auto found = m_left.find(who);
    return (found == m_left.end() ? rate.count : LeftNow(found->second, rate, now)) >= amount;
}

bool Allowances::Take(const std::string& who, const Rate& rate, double now, double amount) {
    if (!Allows(who, rate, now, amount)) return false;
    if (m_left.size() >= kMostRemembered) std::erase_if(m_left, [&](const auto& each) { return each.second.full <= now; });
    // If dropping the recovered senders frees no room, all are forgotten and start afresh.
    if (m_left.size() >= kMostRemembered) m_left.clear();
    // Looked up before operator[] adds the entry, so a new sender starts from the full count, not
    // from 0.
    const auto found = m_left.find(who);
    Left& left = m_left[who];
    left.count = (found == m_left.end() ? rate.count : LeftNow(left, rate, now)) - amount;
    left.since = now;
    left.full = now + (rate.count - left.count) * rate.seconds / rate.count;
    return true;
}

}  // namespace Backend
