/*
 * Reads the player's state of a production and works out how long until it needs attention. The
 * type decides which key holds the main timestamp, and later whether daily collection counts as
 * well as expiry.
 */
#include "game/contracts/economy/purchased_production.h"

#include <algorithm>

#include "game/contracts/game_data/i_game_data.h"
#include "game/foundation/json/extract.h"

namespace Orv {
namespace {

constexpr std::int64_t kCollectedTodayWindow = 86'400;  ///< Seconds: a day.

bool IsRefill(GlobalMapTypeProduct type) {
    return type == GlobalMapTypeProduct::buyingAmmunition || type == GlobalMapTypeProduct::buyingConsumable;
}

}  // namespace

// `m_type` must stay declared before `m_deathTimestamp`, and that before `m_isTimeout`, since the
// later initialisers read the earlier members.
PurchasedProduction::PurchasedProduction(const Json& entry, std::shared_ptr<Production> production, std::int64_t nextDayTimestamp)
    : m_production(std::move(production)),
      m_type(ExtractOrDefault(entry, "type", GlobalMapTypeProduct::None)),
      m_deathTimestamp(ExtractOrDefault<std::int64_t>(entry, IsRefill(m_type) ? "timeToReceive" : "deathTime")),
      m_cooldown(ExtractOrDefault<std::int64_t>(entry, "cooldown")),
      m_lastGetTimestamp(ExtractOrDefault<std::int64_t>(entry, "lastGetTime")),
      m_isTimeout(nextDayTimestamp >= m_deathTimestamp) {}

std::int64_t PurchasedProduction::GetTimeToAction(std::int64_t nextDayTimestamp) const {
    std::int64_t due = m_deathTimestamp;
    if (m_type == GlobalMapTypeProduct::currencyMine) {
        // With the next day at 200000, a mine collected at 120000 is due at 200000, and one
        // collected at 100000 is already due. Expiry caps both.
        const bool isCollectedToday = nextDayTimestamp - m_lastGetTimestamp <= kCollectedTodayWindow;
        due = std::min(due, isCollectedToday ? nextDayTimestamp : m_lastGetTimestamp);
    }
    return due - static_cast<std::int64_t>(IGameData::CorrectedCurrentTimeStamp());
}

}  // namespace Orv
