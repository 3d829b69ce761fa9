#pragma once

#include "engine/rooms/stream.h"
#include "game/foundation/helpers/smoothed_average_float.h"
#include "game/foundation/prelude.h"

namespace Orv {

/// One state of a soldier, as its owner streams it. Times are the room's milliseconds.
struct HistoryItem {
    void Write(ValueList& stream) const;
    static HistoryItem Read(StreamReader& stream);

    Vec2 Axis{0};
    bool IsRunning = false;
    bool IsSprinting = false;
    bool IsSitting = false;
    float VerticalAngle = 0;  ///< Degrees, up positive.
    int CurrentWeaponSlot = 0;
    float Health = 0;  ///< Hit points.
    bool IsDead = false;
    std::vector<int> FireHistory;  ///< The times of the shots since the last state; a copy drops those that it has replayed.
    int Time = 0;
};

/// The last states that a copy has received, played back far enough in the past that the next one has usually arrived.
class StateHistory {
public:
    static constexpr std::size_t kCapacity = 40;

    /// The state to show, and the one after it.
    struct Moment {
        HistoryItem& shown;
        const HistoryItem& next;
        int time = 0;
    };

    void Add(HistoryItem state, int sentAt, int now);
    /// None until two states have come.
    std::optional<Moment> Play(int now);

    /// The seconds that a state travels, with a reserve.
    float BackTime() const;
    /// Milliseconds. It follows the travel time only in large steps, so that the playback runs evenly.
    int Delay() const { return m_delay; }

private:
    std::deque<HistoryItem> m_states;  ///< Newest first.
    SmoothedAverageFloat m_userPing{kCapacity, 0.17f};
    int m_delay = 0;
    int m_allowedDrift = 0;
};

}  // namespace Orv
