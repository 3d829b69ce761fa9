#pragma once

#include <string>
#include <vector>

#include "backend/server/allowances.h"
#include "backend/server/server_settings.h"

namespace Backend {

/// Bounds what each address may do of one kind under several rates at once, such as a few in a minute and more in an hour,
/// so that neither a burst nor a steady stream from a few addresses takes what everybody else needs. The empty address, that
/// of a request from inside the process, is bound by none of them.
class AddressLimiter {
public:
    explicit AddressLimiter(std::vector<Rate> rates) : m_rates(std::move(rates)), m_taken(m_rates.size()) {}

    /// True when `address` may do one more now under every rate, without counting it.
    bool Allows(const std::string& address, double now) const;
    /// Counts one against the address under every rate.
    void Take(const std::string& address, double now);

private:
    std::vector<Rate> m_rates;
    std::vector<Allowances> m_taken;  ///< What each address has taken, one for each rate.
};

}  // namespace Backend
