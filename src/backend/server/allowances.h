#pragma once

#include <map>
#include <string>

#include "backend/server/server_settings.h"

namespace Backend {

/// What each sender (an address, a player) has taken of a rate, on the server's clock: a burst of the whole count at once, then
/// one more each time that its share of the stretch has gone by. What it keeps lives in memory and is bounded.
class Allowances {
public:
    /// True when `who` may take `amount` more now, without taking them.
    bool Allows(const std::string& who, const Rate& rate, double now, double amount = 1) const;
    /// Takes `amount` of the rate's count, if that much is left.
    bool Take(const std::string& who, const Rate& rate, double now, double amount = 1);

private:
    /// What one sender has left.
    struct Left {
        double count = 0;  ///< Of the rate's count; a fraction grows back between takes.
        double since = 0;  ///< Seconds of the server's clock when `count` was worked out.
        double full = 0;   ///< When nothing will have been taken any more; then it can be forgotten.
    };

    static double LeftNow(const Left& left, const Rate& rate, double now);

    std::map<std::string, Left> m_left;
};

}  // namespace Backend
