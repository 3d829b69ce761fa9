#include "backend/server/address_limiter.h"

namespace Backend {

bool AddressLimiter::Allows(const std::string& address, double now) const {
    if (address.empty()) return true;
    for (std::size_t rate = 0; rate < m_rates.size(); ++rate) {
        if (!m_taken[rate].Allows(address, m_rates[rate], now)) return false;
    }
    return true;
}

void AddressLimiter::Take(const std::string& address, double now) {
    if (address.empty()) return;
    // A take that another request beat to the last of a rate is let through: both were allowed under the same lock.
    for (std::size_t rate = 0; rate < m_rates.size(); ++rate) (void)m_taken[rate].Take(address, m_rates[rate], now);
}

}  // namespace Backend
