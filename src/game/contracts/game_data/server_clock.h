#pragma once

#include <cstdint>

namespace Orv {

/// The server's time, counted on from the moment it was received. The device's own clock is not trusted.
class ServerClock {
public:
    /// The protocol's time stamps count from 1971.
    static constexpr double kStampEpoch = 31'536'000;

    /// Notes the server's Unix time, as of now.
    void Receive(std::int64_t unixSeconds);
    /// Starts from the received time. Refuses one whose year lies before the device's.
    bool InitTime();
    /// The stamp stands still between ticks.
    void GameTimerTick();
    /// Says that no more ticks will come: the stamp runs freely from then on.
    void RunFree();

    bool IsValid() const { return m_isValid; }
    /// The Unix time that was received.
    double ServerTime() const { return m_serverTime; }
    /// Seconds since the start of 1971; 0 until `InitTime`.
    double CurrentTimeStamp() const;
    /// Seconds since the start of 1970: the base of all end times but those of "timestamp" fields and of modules.
    double CorrectedCurrentTimeStamp() const { return CurrentTimeStamp() + kStampEpoch; }

private:
    double m_serverTime = 0;  ///< Unix seconds that the server last gave.
    double m_receivedAt = 0;  ///< Real seconds since the start.
    double m_stamp = 0;       ///< Seconds since the start of 1971.
    double m_stampAt = 0;     ///< Real seconds since the start; kept by `RunFree` only.
    bool m_isValid = false;
    bool m_runsFree = false;
};

}  // namespace Orv
