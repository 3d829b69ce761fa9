/*
 * Two allowances, requests and bytes, refill with the time passed, up to their bursts, and each
 * accepted request draws on both.
 */
#include "engine/rooms/send_budget.h"

#include <algorithm>

namespace Engine {

bool SendBudget::Spend(std::size_t bytes, double now) {
    const double elapsed = std::max(now - m_since, 0.0);
    // Never moves back, so that an earlier `now` cannot make the same seconds refill the budget
    // twice.
    m_since = std::max(now, m_since);
    m_requests = std::min(kRequestBurst * m_shares, m_requests + elapsed * kRequestsASecond * m_shares);
    m_bytes = std::min(kByteBurst * m_shares, m_bytes + elapsed * kBytesASecond * m_shares);
    const auto size = static_cast<double>(bytes);
    // Both are tested before either is drawn; a refusal still keeps the refill.
    if (m_requests < 1 || m_bytes < size) return false;
    m_requests -= 1;
    m_bytes -= size;
    return true;
}

bool SendBudget::IsFull(double now) const {
    const double elapsed = std::max(now - m_since, 0.0) * m_shares;
    return m_requests + elapsed * kRequestsASecond >= kRequestBurst * m_shares &&
           m_bytes + elapsed * kBytesASecond >= kByteBurst * m_shares;
}

}  // namespace Engine
