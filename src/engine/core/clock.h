#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace Engine {

/// All time of one world. A virtual clock moves by exactly `kVirtualStep` a frame, however long the frame took.
class Clock {
public:
    static constexpr double kVirtualStep = 1.0 / 60;       ///< Seconds a frame of the virtual clock.
    static constexpr float kFixedStep = 1.0f / 50;         ///< Seconds a fixed step.
    static constexpr double kVirtualDate = 1'767'268'800;  ///< Noon of 1 January 2026, in Unix seconds.

    /// Virtual when it is given a date to start from, in Unix seconds.
    explicit Clock(std::optional<double> virtualDate);
    ~Clock();

    static Clock& Current();

    void BeginFrame();

    /// True while game time is owed another fixed step; `Delta` is the step's length until it answers false.
    bool NextFixedStep();

    bool IsVirtual() const { return m_isVirtual; }
    std::int64_t Frame() const { return m_frame; }
    float Delta() const { return m_isInFixedStep ? kFixedStep : m_delta; }
    float UnscaledDelta() const { return m_unscaledDelta; }
    double Game() const { return m_game; }
    double Unscaled() const { return m_unscaled; }
    float Scale() const { return m_scale; }
    void SetScale(float scale);

    /// Seconds since the start, strictly rising between reads.
    double Real();

    /// Unix seconds. Any thread may read it.
    double Wall() const;

    /// Moves the date on without any frame passing.
    void AdvanceWall(double seconds) { m_virtualWall += seconds; }

private:
    double Elapsed() const;

    const bool m_isVirtual;
    const std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    std::atomic<double> m_virtualWall;
    std::int64_t m_frame = 0;
    double m_game = 0;                     ///< Seconds of scaled game time since the start.
    double m_unscaled = 0;                 ///< Seconds since the start, whatever the time scale.
    double m_fixed = 0;                    ///< Game time that fixed steps have covered.
    double m_lastReal = 0;                 ///< Seconds: the last real time handed out, which never runs backwards.
    float m_delta = kVirtualStep;          ///< Seconds of game time in this frame.
    float m_unscaledDelta = kVirtualStep;  ///< Seconds in this frame, whatever the time scale.
    float m_scale = 1;                     ///< A factor on game time; 0 pauses it.
    bool m_isInFixedStep = false;
};

/// The running world's clock, in seconds.
namespace Time {

inline float Delta() {
    // Code everywhere reads the time without holding a world: the running world has the one clock.
    return Clock::Current().Delta();
}
inline float UnscaledDelta() {
    // Code everywhere reads the time without holding a world: the running world has the one clock.
    return Clock::Current().UnscaledDelta();
}
inline float FixedDelta() {
    return Clock::kFixedStep;
}
/// Game time: scaled, and the same for a whole frame.
inline float Now() {
    // Code everywhere reads the time without holding a world: the running world has the one clock.
    return static_cast<float>(Clock::Current().Game());
}
inline float Unscaled() {
    // Code everywhere reads the time without holding a world: the running world has the one clock.
    return static_cast<float>(Clock::Current().Unscaled());
}
inline double Real() {
    // Code everywhere reads the time without holding a world: the running world has the one clock.
    return Clock::Current().Real();
}
inline double Wall() {
    // Code everywhere reads the time without holding a world: the running world has the one clock.
    return Clock::Current().Wall();
}
inline std::int64_t Frame() {
    // Code everywhere reads the time without holding a world: the running world has the one clock.
    return Clock::Current().Frame();
}
inline float Scale() {
    // Code everywhere reads the time without holding a world: the running world has the one clock.
    return Clock::Current().Scale();
}
inline void SetScale(float scale) {
    // Code everywhere reads the time without holding a world: the running world has the one clock.
    Clock::Current().SetScale(scale);
}

}  // namespace Time
}  // namespace Engine
