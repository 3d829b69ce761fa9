/*
 * Carries the received server time forward by the real seconds elapsed since. `Receive` must come
 * before `InitTime`, which sets the first stamp; later ticks renew it.
 */
#include "game/contracts/game_data/server_clock.h"

#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "game/foundation/prelude.h"

namespace Orv {

void ServerClock::Receive(std::int64_t unixSeconds) {
    m_serverTime = static_cast<double>(unixSeconds);
    m_receivedAt = Time::Real();
}

bool ServerClock::InitTime() {
    m_isValid = DateTime::Utc(m_serverTime).year >= DateTime::Utc(Time::Wall()).year;
    if (m_isValid) m_stamp = m_serverTime - kStampEpoch;
    return m_isValid;
}

void ServerClock::GameTimerTick() {
    m_stamp = m_serverTime - kStampEpoch + (Time::Real() - m_receivedAt);
}

void ServerClock::RunFree() {
    // Anchors the last stamp to this moment: a stamp of 100 reads as 107 seven seconds later.
    m_stampAt = Time::Real();
    m_runsFree = true;
}

double ServerClock::CurrentTimeStamp() const {
    return m_runsFree ? m_stamp + (Time::Real() - m_stampAt) : m_stamp;
}

}  // namespace Orv
