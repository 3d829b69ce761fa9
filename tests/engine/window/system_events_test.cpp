#include "engine/window/system_events.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace Engine {
namespace {

constexpr Vec2 kWindow{1280, 720};

/// The system's own event queue, without a window: what a player's hands give reaches the game by the same way.
class SystemEvents : public testing::Test {
protected:
    SystemEvents() {
        SDL_InitSubSystem(SDL_INIT_EVENTS);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    ~SystemEvents() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    /// Hands the queued events to a fresh input, as a frame does.
    Input& Forward() {
        ForwardSystemEvents(m_input, kWindow);
        m_input.BeginFrame(true);
        return m_input;
    }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    Input m_input;
};

// With the cursor locked the system reports only how far the mouse went; that is what turns the view, right and up.
TEST_F(SystemEvents, RelativeMotionOfTheMouseTurnsRightAndUp) {
    for (const auto& [x, y] : {std::pair{7, -3}, {5, -2}}) {
        SDL_Event motion{};
        motion.motion = {.type = SDL_MOUSEMOTION, .x = 640, .y = 360, .xrel = x, .yrel = y};
        Push(motion);
    }
    const Input& input = Forward();
    EXPECT_EQ(input.Read(Analog::MouseX), 12);
    EXPECT_EQ(input.Read(Analog::MouseY), 5);
}

TEST_F(SystemEvents, KeysArriveAsTheKeysPressed) {
    const std::pair<SDL_Scancode, Key> cases[] = {
        {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_RETURN, Key::Enter},
        {SDL_SCANCODE_KP_ENTER, Key::Enter},
        {SDL_SCANCODE_LCTRL, Key::LeftControl},
        {SDL_SCANCODE_RCTRL, Key::RightControl},
        {SDL_SCANCODE_RALT, Key::RightAlt},
        {SDL_SCANCODE_TAB, Key::Tab},
    };
    for (const auto& [code, key] : cases) {
        SDL_Event down{};
        down.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = code}};
        Push(down);
        EXPECT_TRUE(Forward().WentDown(key)) << EnumName(key);
        SDL_Event up = down;
        up.key.type = SDL_KEYUP;
        up.key.state = SDL_RELEASED;
        Push(up);
        Forward();
    }
}

}  // namespace
}  // namespace Engine
