/*
 * Plays the running game by injecting random input events. Act rolls one habit, which sends its
 * events through Send and Wait so that frames run between them, and then Notice compares the open
 * windows with those of the last act. Every choice draws from the one generator m_random, so an
 * added, removed or reordered draw changes what follows for a given seed. Habits that aim at a
 * control ask ControlPixel, which remembers in m_tried what it has picked.
 */
#include "runner/monkey.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/events/dispatch.h"
#include "engine/canvas/rect_transform.h"
#include "engine/input/input.h"
#include "engine/render/render_system.h"
#include "engine/window/window.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_manager.h"
#include "runner/playthrough.h"

namespace Testing {
namespace {

using namespace Orv;

constexpr Key kPlayingKeys[] = {Key::W,         Key::W,           Key::A,         Key::S,         Key::D,
                                Key::Space,     Key::C,           Key::R,         Key::G,         Key::Q,
                                Key::E,         Key::F,           Key::Digit1,    Key::Digit2,    Key::Digit3,
                                Key::LeftShift, Key::LeftControl, Key::MouseLeft, Key::MouseLeft, Key::MouseRight};
constexpr Key kScreenKeys[] = {Key::Escape, Key::Escape, Key::Tab,  Key::T,        Key::Enter,   Key::Backspace, Key::Left,
                               Key::Right,  Key::Up,     Key::Down, Key::PadSouth, Key::PadEast, Key::PadDown,   Key::PadRight};
constexpr Analog kPadAxes[] = {Analog::PadLeftX,  Analog::PadLeftY,       Analog::PadRightX,
                               Analog::PadRightY, Analog::PadLeftTrigger, Analog::PadRightTrigger};
constexpr std::string_view kTexts[] = {"Rook",
                                       "a",
                                       " ",
                                       "7",
                                       "-99999999999",
                                       "me@example.org",
                                       "Ёж 漢字 🙂",
                                       "{0} {",
                                       "<b><color=",
                                       "%s\\\"'&=",
                                       "[[#1]] #99",
                                       "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

// The pointers hold only until a frame runs, which may destroy objects, so the list is gathered
// anew for each pick.
std::vector<SceneObject*> Controls(World& world) {
    std::vector<SceneObject*> tops{&world.PersistentScene().Top()};
    for (const auto& scene : world.Scenes()) tops.push_back(&scene->Top());
    std::vector<SceneObject*> controls;
    for (SceneObject* top : tops) {
        for (SceneObject* object : top->Subtree(Search::ActiveOnly)) {
            if (RectTransform::Find(*object) && !HandlersOn<IPointerHandler>(object).empty()) controls.push_back(object);
        }
    }
    return controls;
}

/// Tells a control from all others, also after its window was closed and made again.
std::string PlaceOf(const SceneObject& control) {
    // Corners are rounded to steps of 8 pixels, so a small shift mostly keeps the name: a control
    // at 104, 42 ends in "13 5", and so does one at 106, 42.
    const Vec2 corner = RectTransform::Find(control)->ScreenRect().Min();
    return fmt::format("{} {:.0f} {:.0f}", control.Name(), corner.x / 8, corner.y / 8);
}

std::vector<std::string> OpenWindows() {
    std::vector<std::string> names;
    if (!KelGUI::ManagerExists()) return names;
    for (const KelWindow window : KelGUI::Manager()->WindowStack().Keys()) {
        const auto controller = KelGUI::GetWindowController(window);
        if (controller && controller->View().IsOpened() && controller->View().IsEnabled())
            names.push_back(fmt::format("{}", window));
    }
    return names;
}

}  // namespace

void Monkey::Act() {
    struct Habit {
        void (Monkey::*act)();
        int inMenus;   ///< Its weight while the pointer is free,
        int inBattle;  ///< and while it is captured.
    };
    static constexpr Habit kHabits[] = {
        {&Monkey::ClickControl, 50, 0}, {&Monkey::ClickTwice, 6, 2}, {&Monkey::ClickAnywhere, 3, 6}, {&Monkey::Drag, 4, 4},
        {&Monkey::Touch, 2, 1},         {&Monkey::Scroll, 3, 3},     {&Monkey::Look, 2, 15},         {&Monkey::TapKey, 8, 5},
        {&Monkey::TapAnyKey, 5, 15},    {&Monkey::HoldKey, 2, 40},   {&Monkey::Type, 6, 1},          {&Monkey::TiltStick, 1, 2},
        {&Monkey::LoseFocus, 1, 1},     {&Monkey::Idle, 7, 5},
    };
    // Game() also starts the game again when the last act quit it.
    const auto weight = m_play.Game().GetWorld().Get<Window>().IsCursorLocked() ? &Habit::inBattle : &Habit::inMenus;
    // Each column of weights sums to 100, which keeps find_if from running off the end. A roll of
    // 57 in menus goes to 7, then 1, then -2, and so picks ClickAnywhere.
    int roll = m_random.Range(0, 100);
    const Habit* habit = std::ranges::find_if(kHabits, [&](const Habit& each) { return (roll -= each.*weight) < 0; });
    (this->*habit->act)();
    // Half of the time the next thing comes while windows are still opening and answers are on their way.
    Wait(m_random.Chance(0.5f) ? m_random.Range(0, 3) : m_random.Range(3, 20));
    Notice();
    // Quit destroys the app, so it comes after Notice, which still reads its windows.
    if (m_play.Game().GetWorld().WantsToQuit()) m_play.Quit();
}

void Monkey::ClickControl() {
    Send(PointerEvent{ControlPixel()});
    Tap(Key::MouseLeft);
}

void Monkey::ClickTwice() {
    ClickControl();
    // The pointer has not moved, so this click may land on whatever the first one uncovered.
    Tap(Key::MouseLeft);
}

void Monkey::ClickAnywhere() {
    Send(PointerEvent{AnyPixel()});
    Tap(Key::MouseLeft);
}

void Monkey::Drag() {
    constexpr int kFrames = 6;
    Vec2 pixel = ControlPixel();
    const Vec2 step = m_random.InsideUnitCircle() * 80.0f;
    Send(PointerEvent{pixel});
    Send(KeyEvent{Key::MouseLeft, true});
    // Each event carries the new position and the movement to it: a step of 30, -40 ends 180, -240
    // from the start.
    for (int frame = 0; frame < kFrames; ++frame) Send(PointerEvent{pixel += step, step});
    Send(KeyEvent{Key::MouseLeft, false});
}

/// Two fingers, which may be on two controls and lift in one frame.
void Monkey::Touch() {
    // Both pixels are chosen before a finger lands, since the frame that runs after the first
    // touch may change the screen.
    const Vec2 first = ControlPixel();
    const Vec2 second = ControlPixel();
    Send(TouchEvent{0, first, true});
    Send(TouchEvent{1, second, true});
    Send(TouchEvent{0, first, false}, m_random.Range(0, 2));
    Send(TouchEvent{1, second, false});
}

void Monkey::Scroll() {
    Send(PointerEvent{ControlPixel()});
    Send(ScrollEvent{{0, m_random.Range(-5, 6)}});
}

void Monkey::Look() {
    Send(PointerEvent{AnyPixel(), m_random.InsideUnitCircle() * 400.0f});
}

void Monkey::TapKey() {
    Tap(m_random.Pick(kScreenKeys));
}

void Monkey::TapAnyKey() {
    const auto key = static_cast<Key>(m_random.Range(static_cast<int>(Key::A), static_cast<int>(Key::PadRightTrigger) + 1));
    // The developer console answers nonsense with errors, as it should.
    if (key != Key::BackQuote) Tap(key);
}

/// The key stays as it is left, through whatever comes next.
void Monkey::HoldKey() {
    const Key key = m_random.Pick(kPlayingKeys);
    // Picked again while held, the key is released, so this habit also ends the holds that it
    // began.
    Send(KeyEvent{key, !System<Input>().IsHeld(key)});
}

void Monkey::Type() {
    Send(TextEvent{std::string(m_random.Pick(kTexts))});
    if (m_random.Chance(0.5f)) Tap(Key::Enter);
}

void Monkey::TiltStick() {
    const Analog axis = m_random.Pick(kPadAxes);
    // Sticks tilt both ways, triggers only to 1. The comparison needs the stick axes to stand
    // before PadLeftTrigger in the enum.
    const bool isBack = axis < Analog::PadLeftTrigger && m_random.Chance(0.5f);
    Send(PadAxisEvent{axis, isBack ? -1.0f : 1.0f}, m_random.Range(1, 20));
    Send(PadAxisEvent{axis, 0});
}

void Monkey::LoseFocus() {
    Send(FocusEvent{false}, m_random.Range(1, 10));
    Send(FocusEvent{true});
}

void Monkey::Idle() {
    Wait(m_random.Range(20, 60));
}

Vec2 Monkey::AnyPixel() {
    return System<CanvasSystem>().ScreenSize() * Vec2{m_random.Value(), m_random.Value()};
}

Vec2 Monkey::ControlPixel() {
    std::vector<SceneObject*> controls = Controls(World::Current());
    m_random.Shuffle(controls);
    // Curiosity leads deeper than chance does.
    if (m_random.Chance(0.6f))
        std::ranges::partition(controls, [&](SceneObject* each) { return !m_tried.contains(PlaceOf(*each)); });
    // The first control that is hit at its chosen pixel wins. A rect from 100, 200 of size 80, 40
    // with draws of 0.25 and 0.5 gives 120, 220; if something else takes the pointer there, the
    // next control is tried.
    for (SceneObject* control : controls) {
        const Rect rect = RectTransform::Find(*control)->ScreenRect();
        const Vec2 pixel = rect.Min() + rect.Size() * Vec2{m_random.Value(), m_random.Value()};
        if (NearestWith<IPointerHandler>(System<CanvasSystem>().HitAt(pixel)) != control) continue;
        // Marked only once hit, so a control that was covered still counts as untried.
        m_tried.insert(PlaceOf(*control));
        return pixel;
    }
    return AnyPixel();
}

void Monkey::Tap(Key key) {
    // With 0 frames the press and the release are both injected before the next frame.
    Send(KeyEvent{key, true}, m_random.Range(0, 3));
    Send(KeyEvent{key, false});
}

void Monkey::Send(InputEvent event, int frames) {
    System<Input>().Inject(std::move(event));
    Wait(frames);
}

void Monkey::Wait(int frames) {
    // Once the game wants to quit no more frames run, though the rest of the habit still injects
    // its events.
    for (int frame = 0; frame < frames && !World::Current().WantsToQuit(); ++frame, ++m_framesOnScreen) m_play.RunFrames(1);
}

void Monkey::Notice() {
    const auto before = std::exchange(m_windows, OpenWindows());
    if (before == m_windows) return;
    m_framesOnScreen = 0;
    const std::size_t known = m_windowsSeen.size();
    m_windowsSeen.insert(m_windows.begin(), m_windows.end());
    // The set grows only by names not seen before, so a window that opens again resets the frame
    // count but takes no picture.
    if (m_windowsSeen.size() > known) System<RenderSystem>().Screenshot();
}

}  // namespace Testing
