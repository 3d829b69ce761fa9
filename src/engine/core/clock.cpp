/*
 * Advances game time frame by frame, hands out fixed steps from it and answers real and wall time,
 * either measured or moved by a constant step. `BeginFrame` adds to game time; `NextFixedStep` is
 * then called until it answers false. The newest clock is the one `Current` returns.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {
namespace {

/// Seconds. A longer hitch slows the game down instead of making it leap.
constexpr float kLongestFrame = 0.2f;
constexpr double kSmallestTick = 1e-7;

Clock* g_current = nullptr;

}  // namespace

Clock::Clock(std::optional<double> virtualDate) : m_isVirtual(virtualDate.has_value()), m_virtualWall(virtualDate.value_or(0)) {
    g_current = this;
}

Clock::~Clock() {
    // A newer clock may have taken over and must stay current.
    if (g_current == this) g_current = nullptr;
}

// The accessor itself: the clock of the one running world.
Clock& Clock::Current() {
    if (!g_current) throw std::logic_error("There is no clock without a world");
    return *g_current;
}

void Clock::BeginFrame() {
    const double now = m_isVirtual ? m_unscaled + kVirtualStep : Elapsed();
    m_unscaledDelta = static_cast<float>(m_isVirtual ? kVirtualStep : now - m_unscaled);
    m_unscaled = now;
    // The cap comes before the scale: a 0.5 s hitch at scale 2 gives 0.4 s.
    m_delta = std::min(m_unscaledDelta, kLongestFrame) * m_scale;
    m_game += m_delta;
    if (m_isVirtual) m_virtualWall += kVirtualStep;
    ++m_frame;
}

bool Clock::NextFixedStep() {
    // With 0.05 s owed, two steps run and 0.01 s waits for a later frame.
    m_isInFixedStep = m_fixed + kFixedStep <= m_game;
    if (m_isInFixedStep) m_fixed += kFixedStep;
    return m_isInFixedStep;
}

void Clock::SetScale(float scale) {
    m_scale = std::max(0.0f, scale);
}

double Clock::Real() {
    // Within one virtual frame the time stands still, so the tick alone keeps reads rising.
    m_lastReal = std::max(m_isVirtual ? m_unscaled : Elapsed(), m_lastReal + kSmallestTick);
    return m_lastReal;
}

double Clock::Wall() const {
    if (m_isVirtual) return m_virtualWall;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double Clock::Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

}  // namespace Engine
