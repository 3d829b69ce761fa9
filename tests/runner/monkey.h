#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/input/input_event.h"

namespace Testing {

class Playthrough;

/// A player who clicks, drags and types at random, mostly on what can be seen. The same seed does the same things.
class Monkey {
public:
    Monkey(Playthrough& play, std::uint64_t seed) : m_play(play), m_random(seed) {}

    /// Does one thing and lets some frames pass. Starts the game again if that quit it.
    void Act();

    /// Virtual seconds since a window last opened or closed.
    float SecondsOnThisScreen() const { return static_cast<float>(m_framesOnScreen) / 60; }
    const std::set<std::string>& WindowsSeen() const { return m_windowsSeen; }

private:
    void ClickControl();
    void ClickTwice();
    void ClickAnywhere();
    void Drag();
    void Touch();
    void Scroll();
    void Look();
    void TapKey();
    void TapAnyKey();
    void HoldKey();
    void Type();
    void TiltStick();
    void LoseFocus();
    void Idle();

    Engine::Vec2 AnyPixel();
    /// A pixel of a control that nothing covers, or any pixel when there is none.
    Engine::Vec2 ControlPixel();
    void Tap(Engine::Key key);
    void Send(Engine::InputEvent event, int frames = 1);
    void Wait(int frames);
    /// Notes the open windows, and draws a frame when one is new.
    void Notice();

    Playthrough& m_play;
    Engine::Random m_random;
    std::vector<std::string> m_windows;
    std::set<std::string> m_windowsSeen;
    std::set<std::string> m_tried;
    int m_framesOnScreen = 0;
};

}  // namespace Testing
