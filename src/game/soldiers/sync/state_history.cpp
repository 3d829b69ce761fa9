/*
 * Packs soldier states for the stream and replays received ones behind real time, so that a newer
 * state can be there to blend towards. The states are kept newest first, and Play relies on Add
 * being called in sending order.
 */
#include "game/soldiers/sync/state_history.h"

#include "engine/rooms/room_types.h"

namespace Orv {
namespace {

constexpr float kPingReserve = 1.4f;

}  // namespace

void HistoryItem::Write(ValueList& stream) const {
    // Read takes the same order and types, with the shot count ahead of the shots.
    stream.insert(stream.end(), {Axis.x, Axis.y, IsRunning, IsSprinting, IsSitting, VerticalAngle, CurrentWeaponSlot, Health,
                                 IsDead, static_cast<int>(FireHistory.size())});
    stream.insert(stream.end(), FireHistory.begin(), FireHistory.end());
    stream.emplace_back(static_cast<double>(Time));
}

HistoryItem HistoryItem::Read(StreamReader& stream) {
    HistoryItem state;
    state.Axis = Vec2{stream.Read<float>(), stream.Read<float>()};
    state.IsRunning = stream.Read<bool>();
    state.IsSprinting = stream.Read<bool>();
    state.IsSitting = stream.Read<bool>();
    state.VerticalAngle = stream.Read<float>();
    state.CurrentWeaponSlot = stream.Read<int>();
    state.Health = stream.Read<float>();
    state.IsDead = stream.Read<bool>();
    for (int shots = stream.Read<int>(); shots > 0; --shots) state.FireHistory.push_back(stream.Read<int>());
    state.Time = ToInt(stream.Read<double>());
    // One infinite or NaN value makes the whole sum non-finite, so a single test covers four
    // floats.
    if (!std::isfinite(SqrLength(state.Axis) + state.VerticalAngle + state.Health))
        throw MalformedBytes("A soldier's state is not finite");
    return state;
}

void StateHistory::Add(HistoryItem state, int sentAt, int now) {
    if (const int travelled = MillisecondsBetween(sentAt, now); travelled > 0)
        m_userPing.AddValue(static_cast<float>(travelled) * 0.001f);
    m_states.push_front(std::move(state));
    if (m_states.size() > kCapacity) m_states.pop_back();
}

std::optional<StateHistory::Moment> StateHistory::Play(int now) {
    const int delay = ToInt(m_userPing.Average() * 1000 * kPingReserve);
    // Holds the delay steady against small ping changes: an average of 0.1 s gives about 140 ms
    // with 56 allowed, so 0.12 s (168) changes nothing and 0.15 s (210) is taken.
    if (std::abs(delay - m_delay) > m_allowedDrift) {
        m_allowedDrift = ToInt(static_cast<float>(delay) * (kPingReserve - 1));
        m_delay = delay;
    }
    if (m_states.size() < 2) return std::nullopt;
    const int time = MillisecondsBetween(m_delay, now);
    // The newest state serves only as the next one. With times 300, 200 and 100, moment 250 shows
    // 200; if no state is older than the moment, the oldest is shown.
    const auto shown = std::find_if(m_states.begin() + 1, m_states.end() - 1,
                                    [time](const HistoryItem& state) { return MillisecondsBetween(state.Time, time) > 0; });
    return Moment{*shown, *(shown - 1), time};
}

float StateHistory::BackTime() const {
    return m_userPing.Average() * kPingReserve;
}

}  // namespace Orv
