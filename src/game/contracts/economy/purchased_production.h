#pragma once

#include "game/contracts/economy/production.h"

namespace Orv {

/// The player's state of one production. Times are Unix seconds.
class PurchasedProduction {
public:
    /// `nextDayTimestamp` is the start of the next server day.
    PurchasedProduction(const Json& entry, std::shared_ptr<Production> production, std::int64_t nextDayTimestamp);

    int Id() const { return m_production->id; }
    GlobalMapTypeProduct Type() const { return m_type; }
    const std::shared_ptr<Production>& BaseProduction() const { return m_production; }

    /// When a refill is ready, a bonus can be bought again, or a mine expires.
    std::int64_t DeathTimestamp() const { return m_deathTimestamp; }
    std::int64_t TimestampToTake() const { return m_deathTimestamp; }
    /// Seconds until the player has something to do; negative when that is due.
    std::int64_t GetTimeToAction(std::int64_t nextDayTimestamp) const;

    /// When a bonus stops acting.
    std::int64_t CooldownSeconds() const { return m_cooldown; }
    /// When a mine was last collected; 0 is never.
    std::int64_t LastGetTimestamp() const { return m_lastGetTimestamp; }
    /// A mine expires before the next day begins.
    bool IsTimeout() const { return m_isTimeout; }

private:
    std::shared_ptr<Production> m_production;
    GlobalMapTypeProduct m_type;
    std::int64_t m_deathTimestamp;
    std::int64_t m_cooldown;
    std::int64_t m_lastGetTimestamp;
    bool m_isTimeout;
};

}  // namespace Orv
