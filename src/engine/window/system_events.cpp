/*
 * Drains SDL's event queue and hands each event that the engine understands to `Input`.
 * `Translate` picks the event's kind, and the helpers map keys, sticks and fingers to the engine's
 * own numbering and axes. SDL counts y downwards while the engine counts it upwards, so vertical
 * values are flipped on the way.
 */
#include "engine/window/system_events.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace Engine {
namespace {

/// Keys that follow each other both here and in the system's numbering.
struct KeyRun {
    SDL_Scancode code;
    Key first;
    Key last = first;
};

// Only the first code of a run is stored. Both numberings must keep the same order within a run,
// or keys after the break are mistaken for others.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, Key::Slash},        {SDL_SCANCODE_CAPSLOCK, Key::CapsLock, Key::F12},
    {SDL_SCANCODE_INSERT, Key::Insert, Key::Up}, {SDL_SCANCODE_LCTRL, Key::LeftControl, Key::RightAlt},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},         {SDL_SCANCODE_AC_BACK, Key::Escape},
};

template <class E>
E Offset(E first, int steps) {
    return static_cast<E>(static_cast<int>(first) + steps);
}

Key KeyAt(SDL_Scancode code) {
    for (const KeyRun& run : kKeyRuns) {
        // SDL numbers A as 4 and C as 6, so C lies 2 steps after `Key::A`. A code past the end of
        // a run goes on to the next one.
        if (code >= run.code && Offset(run.first, code - run.code) <= run.last) return Offset(run.first, code - run.code);
    }
    return Key::None;
}

Key KeyInRun(Key first, Key last, int index) {
    // Buttons beyond the last known one become `Key::None`.
    return Offset(first, index) <= last ? Offset(first, index) : Key::None;
}

PadAxisEvent ReadPadAxis(const SDL_ControllerAxisEvent& event) {
    const bool pointsDown = event.axis == SDL_CONTROLLER_AXIS_LEFTY || event.axis == SDL_CONTROLLER_AXIS_RIGHTY;
    // The raw range is -32768 to 32767, so one extreme divides to slightly more than 1 in size and
    // is clamped.
    return {Offset(Analog::PadLeftX, event.axis), Clamp(event.value / (pointsDown ? -32767.f : 32767.f), -1.f, 1.f)};
}

TouchEvent ReadTouch(const SDL_TouchFingerEvent& event, Vec2 windowSize) {
    // SDL gives fingers as fractions of the window: y = 0.25 in a window 800 high becomes 600.
    return {static_cast<int>(event.fingerId), Vec2(event.x, 1 - event.y) * windowSize, event.type != SDL_FINGERUP};
}

std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
    case SDL_KEYDOWN:
    // The system repeats the down event while a key is held, and the repeats are passed on as
    // well.
    case SDL_KEYUP: return KeyEvent{KeyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN};
    case SDL_TEXTINPUT: return TextEvent{event.text.text};
    case SDL_MOUSEMOTION:
        // Pixel rows run from 0 to height - 1, so row 0 of 600 becomes 599. Movement only changes
        // its sign.
        return PointerEvent{Vec2(event.motion.x, windowSize.y - 1 - event.motion.y), Vec2(event.motion.xrel, -event.motion.yrel)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL counts mouse buttons from 1.
        return KeyEvent{KeyInRun(Key::MouseLeft, Key::MouseForward, event.button.button - 1), event.type == SDL_MOUSEBUTTONDOWN};
    case SDL_MOUSEWHEEL: return ScrollEvent{Vec2(event.wheel.preciseX, event.wheel.preciseY)};
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return KeyEvent{KeyInRun(Key::PadSouth, Key::PadRight, event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN};
    case SDL_CONTROLLERAXISMOTION: return ReadPadAxis(event.caxis);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return ReadTouch(event.tfinger, windowSize);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return FocusEvent{true};
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusEvent{false};
        return std::nullopt;
    default: return std::nullopt;
    }
}

}  // namespace

bool ForwardSystemEvents(Input& input, Vec2 windowSize) {
    bool staysOpen = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // The loop goes on after a request to close, so the events behind it are still delivered.
        if (event.type == SDL_QUIT) staysOpen = false;
        // A gamepad sends its events only once it is opened. Here `which` is a device index, but
        // on removal it is an instance id, hence the lookup.
        if (event.type == SDL_CONTROLLERDEVICEADDED) SDL_GameControllerOpen(event.cdevice.which);
        if (event.type == SDL_CONTROLLERDEVICEREMOVED)
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
        if (auto translated = Translate(event, windowSize)) input.Inject(std::move(*translated));
    }
    return staysOpen;
}

}  // namespace Engine
