#pragma once

#include "engine/scene/component.h"
#include "game/foundation/helpers/delayed_call.h"
#include "game/foundation/prelude.h"

namespace Engine {
class Input;
}  // namespace Engine

namespace Orv {

/// Logs an error each time that it is switched on or off, to find out who does it.
class LogGameObjectStateChange final : public Component {
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
};

/// Turns its object slowly about its own up axis.
class RotatorTransform final : public Component {
    void OnFrame() override;
};

/// Replays its object's effects at each click.
class MuzzleTest final : public Component {
public:
    void Inject(Container& services) override;

private:
    void OnFrame() override;

    Input* m_input = nullptr;
};

/// Counts the frames of each interval, in a debug build only.
class FPSCalculator final : public Component {
public:
    void Describe(Fields& fields) override;
    int FrameCount() const { return m_frameCount; }

private:
    void OnFirstFrame() override;
    void OnFrame() override { ++m_frameCount; }

    float m_refreshInterval = 1;  ///< Seconds.
    int m_frameCount = 0;
    DelayedCall m_reset;
};

}  // namespace Orv
