#include "runner/screen_steps.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/clip_rect.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/events/dispatch.h"
#include "engine/canvas/text.h"
#include "engine/input/input.h"
#include "game/ui_framework/core/kel_gui.h"
#include "game/ui_framework/core/kel_manager.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Orv;

constexpr float kTargetPatience = 3;  ///< Seconds that a control may take to come within reach.
constexpr int kDragFrames = 10;

/// Something that a step points at.
struct Target {
    SceneObject* object = nullptr;
    Rect pixels;
};

CanvasSystem& Canvases(Playthrough& play) {
    return play.Game().GetWorld().Get<CanvasSystem>();
}

bool Shows(Playthrough& play, const std::string& words) {
    return std::ranges::any_of(Canvases(play).VisibleTexts(),
                               [&](const auto& text) { return ContainsIgnoreCase(text.content, words); });
}

/// Front to back, and those that are nothing but these words before those that contain them.
std::vector<Target> TextTargets(Playthrough& play, const std::string& words) {
    std::vector<VisibleText> texts = Canvases(play).VisibleTexts();
    std::ranges::reverse(texts);
    const bool hasExact = std::ranges::any_of(texts, [&](const auto& text) { return EqualsIgnoreCase(text.content, words); });
    std::vector<Target> targets;
    for (const VisibleText& text : texts) {
        if ((hasExact ? EqualsIgnoreCase : ContainsIgnoreCase)(text.content, words))
            targets.push_back({&text.text->Owner(), text.pixels});
    }
    return targets;
}

/// Each name of the path lies at any depth below the one before; "Name#2" is the second of that name.
std::vector<Target> NodeTargets(Playthrough& play, const std::string& path) {
    World& world = play.Game().GetWorld();
    std::vector<SceneObject*> found{&world.PersistentScene().Top()};
    for (const auto& scene : world.Scenes()) found.push_back(&scene->Top());
    for (const std::string& part : Split(path, '/')) {
        const std::vector<std::string> words = Split(part, '#');
        const int wanted = words.size() > 1 ? ParseInt(words[1]).value_or(-1) : 0;
        int count = 0;
        for (SceneObject* above : std::exchange(found, {})) {
            for (SceneObject* object : above->Subtree(Search::ActiveOnly)) {
                if (object == above || object->Name() != words[0] || object->IsDoomed()) continue;
                if (++count == wanted || wanted == 0) found.push_back(object);
            }
        }
    }
    std::vector<Target> targets;
    for (SceneObject* object : found) {
        if (const RectTransform* rect = RectTransform::Find(*object)) targets.push_back({object, rect->ScreenRect()});
    }
    return targets;
}

std::vector<Target> Targets(Playthrough& play, const Arguments& arguments) {
    return (arguments.IsQuoted(0) ? TextTargets : NodeTargets)(play, arguments.Text(0));
}

/// A pixel at which the pointer meets the target's own control, or with `anyPart` whatever is inside the target.
std::optional<Vec2> Reach(Playthrough& play, const Target& target, bool anyPart) {
    for (const float x : {0.5f, 0.1f, 0.9f}) {
        Vec2 pixel = target.pixels.Min() + target.pixels.Size() * Vec2(x, 0.5f);
        SceneObject* hit = Canvases(play).HitAt(pixel);
        if (!hit) continue;
        if (anyPart ? hit->IsInside(*target.object)
                    : NearestWith<IPointerHandler>(hit) == NearestWith<IPointerHandler>(target.object)) {
            return pixel;
        }
    }
    return std::nullopt;
}

std::optional<Vec2> ReachAny(Playthrough& play, const std::vector<Target>& targets) {
    for (const bool anyPart : {false, true}) {
        for (const Target& target : targets) {
            if (const auto pixel = Reach(play, target, anyPart)) return pixel;
        }
    }
    return std::nullopt;
}

void Send(Playthrough& play, InputEvent event) {
    play.Game().GetWorld().Get<Input>().Inject(std::move(event));
    play.RunFrames(1);
}

/// Moves the mouse onto the step's target once that is within reach and at rest.
Vec2 PointAt(Playthrough& play, const Arguments& arguments) {
    std::optional<Vec2> pixel;
    const auto isAtRest = [&] {
        const auto before = std::exchange(pixel, ReachAny(play, Targets(play, arguments)));
        return pixel && pixel == before;
    };
    play.RunUntil(isAtRest, kTargetPatience);
    Require(pixel.has_value(), Targets(play, arguments).empty() ? "it is not on the screen" : "it is covered or off the screen");
    Send(play, PointerEvent{*pixel});
    return *pixel;
}

void Hover(Playthrough& play, const Arguments& arguments) {
    PointAt(play, arguments);
}

void Click(Playthrough& play, const Arguments& arguments) {
    PointAt(play, arguments);
    Send(play, KeyEvent{Key::MouseLeft, true});
    Send(play, KeyEvent{Key::MouseLeft, false});
}

/// Drags by so many pixels, right and up.
void Drag(Playthrough& play, const Arguments& arguments) {
    Vec2 pixel = PointAt(play, arguments);
    const Vec2 step = Vec2(arguments.Number(1), arguments.Number(2)) / static_cast<float>(kDragFrames);
    Send(play, KeyEvent{Key::MouseLeft, true});
    for (int frame = 0; frame < kDragFrames; ++frame) Send(play, PointerEvent{pixel += step, step});
    Send(play, KeyEvent{Key::MouseLeft, false});
}

/// Turns the wheel; positive notches go down a list.
void Scroll(Playthrough& play, const Arguments& arguments) {
    PointAt(play, arguments);
    Send(play, ScrollEvent{{0, -arguments.Number(1)}});
}

KelWindow WindowOf(const Arguments& arguments) {
    const auto window = ParseEnum<KelWindow>(arguments.Text(0));
    Require(window.has_value(), "there is no such window");
    return *window;
}

const KelView* ShownView(Playthrough& play, KelWindow window) {
    play.Game();
    if (!KelGUI::ManagerExists() || !KelGUI::WindowExists(window)) return nullptr;
    const KelView& view = KelGUI::GetWindowController(window)->View();
    return view.IsOpened() && view.IsEnabled() ? &view : nullptr;
}

void WaitWindow(Playthrough& play, const Arguments& arguments) {
    const auto hasAppeared = [&, window = WindowOf(arguments)] {
        const KelView* view = ShownView(play, window);
        return view && !view->IsAnimating();
    };
    Require(play.RunUntil(hasAppeared, arguments.Number(1, Playthrough::kPatience)), "the window did not appear");
}

void WaitNoWindow(Playthrough& play, const Arguments& arguments) {
    const auto isGone = [&, window = WindowOf(arguments)] { return !ShownView(play, window); };
    Require(play.RunUntil(isGone, arguments.Number(1, Playthrough::kPatience)), "the window stayed");
}

void ExpectWindow(Playthrough& play, const Arguments& arguments) {
    Require(ShownView(play, WindowOf(arguments)), "the window is not shown");
}

/// With a number, in no frame of so many seconds.
void ExpectNoWindow(Playthrough& play, const Arguments& arguments) {
    const KelWindow window = WindowOf(arguments);
    Require(!play.RunUntil([&] { return ShownView(play, window) != nullptr; }, arguments.Number(1, 0)), "the window is shown");
}

void WaitText(Playthrough& play, const Arguments& arguments) {
    const auto appears = [&] { return Shows(play, arguments.Text(0)); };
    Require(play.RunUntil(appears, arguments.Number(1, Playthrough::kPatience)), "the text did not appear");
}

void WaitNoText(Playthrough& play, const Arguments& arguments) {
    const auto isGone = [&] { return !Shows(play, arguments.Text(0)); };
    Require(play.RunUntil(isGone, arguments.Number(1, Playthrough::kPatience)), "the text stayed");
}

void ExpectText(Playthrough& play, const Arguments& arguments) {
    Require(Shows(play, arguments.Text(0)), "the text is not on the screen");
}

void ExpectNoText(Playthrough& play, const Arguments& arguments) {
    Require(!Shows(play, arguments.Text(0)), "the text is on the screen");
}

/// Unlike "expect no text", a longer text that holds these words ("20%" for "0%") does not count.
void ExpectNoExactText(Playthrough& play, const Arguments& arguments) {
    Require(std::ranges::none_of(Canvases(play).VisibleTexts(),
                                 [&](const auto& text) { return EqualsIgnoreCase(text.content, arguments.Text(0)); }),
            "the text is on the screen");
}

template <class T>
const T& ControlOf(Playthrough& play, const Arguments& arguments) {
    const std::vector<Target> targets = Targets(play, arguments);
    const T* control = targets.empty() ? nullptr : targets.front().object->GetComponentInParent<T>();
    Require(control, "there is no such control on the screen");
    return *control;
}

void ExpectSelected(Playthrough& play, const Arguments& arguments) {
    Require(ControlOf<KelView>(play, arguments).IsSelected(), "it is not selected");
}

void ExpectNotSelected(Playthrough& play, const Arguments& arguments) {
    Require(!ControlOf<KelView>(play, arguments).IsSelected(), "it is selected");
}

/// The texts below the focused control, so that a failure says where the focus went instead.
std::string FocusedTexts(Playthrough& play) {
    const Selectable* focused = Canvases(play).Focus().Current();
    if (!focused) return "nothing";
    std::vector<std::string> texts;
    for (const SceneObject* object : focused->Owner().Subtree(Search::ActiveOnly)) {
        if (const auto* text = object->GetComponent<Text>(); text && !text->Content().empty())
            texts.push_back(fmt::format("\"{:.40}\"", text->Content()));
    }
    return fmt::format("{} {}", focused->Owner().Name(), Join(texts, " "));
}

/// The focus is on the target's control, or on a control inside the target.
bool IsFocusOn(Playthrough& play, const Arguments& arguments) {
    const Selectable* focused = Canvases(play).Focus().Current();
    return focused && std::ranges::any_of(Targets(play, arguments), [&](const Target& target) {
               return target.object->IsInside(focused->Owner()) || focused->Owner().IsInside(*target.object);
           });
}

void ExpectFocused(Playthrough& play, const Arguments& arguments) {
    Require(IsFocusOn(play, arguments), fmt::format("the focus is on {}", FocusedTexts(play)));
}

/// `expect not focused X`: X is there, and the keys' focus is anywhere but on it, or on nothing.
void ExpectNotFocused(Playthrough& play, const Arguments& arguments) {
    Require(!Targets(play, arguments).empty(), "it is not there");
    Require(!IsFocusOn(play, arguments), fmt::format("the focus is on {}", FocusedTexts(play)));
}

void ExpectSlider(Playthrough& play, const Arguments& arguments) {
    constexpr float kTolerance = 0.01f;
    const float value = ControlOf<Slider>(play, arguments).Value();
    Require(std::abs(value - arguments.Number(1)) < kTolerance, fmt::format("it stands at {}", value));
}

/// `expect whole X`: X is there, and no clipping area above it cuts any of it off.
void ExpectWhole(Playthrough& play, const Arguments& arguments) {
    constexpr float kTolerance = 1;  ///< Pixels.
    const std::vector<Target> targets = Targets(play, arguments);
    Require(!targets.empty(), "it is not there");
    for (const Target& target : targets) {
        for (SceneObject* above = target.object->Parent(); above; above = above->Parent()) {
            if (!above->GetComponent<ClipRect>()) continue;
            const Rect clip = RectTransform::Of(*above).ScreenRect();
            const bool isInside = target.pixels.x >= clip.x - kTolerance && target.pixels.y >= clip.y - kTolerance &&
                                  target.pixels.Max().x <= clip.Max().x + kTolerance &&
                                  target.pixels.Max().y <= clip.Max().y + kTolerance;
            Require(isInside, fmt::format("{} cuts it off: it spans {:.0f} to {:.0f} pixels up, the area {:.0f} to {:.0f}",
                                          above->Path(), target.pixels.y, target.pixels.Max().y, clip.y, clip.Max().y));
        }
    }
}

/// `expect rings N`: how many controls show the ring of the focus or of a field's glow.
void ExpectRings(Playthrough& play, const Arguments& arguments) {
    const std::size_t rings = NodeTargets(play, "JoyFrame").size() + NodeTargets(play, "FieldGlow").size();
    Require(rings == static_cast<std::size_t>(ToInt(arguments.Number(0))), fmt::format("{} are lit", rings));
}

/// Adds a copy of a template to the active scene.
void Spawn(Playthrough& play, const Arguments& arguments) {
    play.Game();
    Instantiate(arguments.Text(0));
    play.RunFrames(1);
}

/// "answer window RankUp with Escape": presses the key on the window for as long as it comes back within two seconds, as
/// promotions do one rank at a time. With "if it comes" at the end, a window that does not come within two seconds is no fault.
void AnswerWindow(Playthrough& play, const Arguments& arguments) {
    const bool isOptional = arguments.Count() == 6 && arguments.Text(3) == "if" && arguments.Text(5) == "comes";
    Require((arguments.Count() == 3 || isOptional) && arguments.Text(1) == "with", "expected: answer window NAME with KEY");
    const auto key = ParseEnum<Engine::Key>(arguments.Text(2), true);
    Require(key.has_value(), "there is no such key");
    const KelWindow window = WindowOf(arguments);
    constexpr int kMostAnswers = 10;
    for (int answer = 0;; ++answer) {
        const auto isReady = [&] {
            const KelView* view = ShownView(play, window);
            return view && !view->IsAnimating();
        };
        if (!play.RunUntil(isReady, answer == 0 && !isOptional ? Playthrough::kPatience : 2)) {
            Require(answer > 0 || isOptional, "the window did not appear");
            return;
        }
        Require(answer < kMostAnswers, "the window keeps coming back");
        for (const bool isDown : {true, false}) {
            play.Game().GetWorld().Get<Input>().Inject(Engine::KeyEvent{*key, isDown});
            play.RunFrames(1);
        }
        Require(play.RunUntil([&] { return !ShownView(play, window); }), "the key does not answer the window");
    }
}

/// Opens a window behind the game's back, to look at it.
void ShowWindow(Playthrough& play, const Arguments& arguments) {
    play.Game();
    KelGUI::Show(WindowOf(arguments), KelParams());
    WaitWindow(play, arguments);
}

void PrintScreen(Playthrough& play, const Arguments&) {
    fmt::print("{}\n", DescribeScreen(play));
}

}  // namespace

std::string DescribeScreen(Playthrough& play) {
    std::vector<std::string> texts;
    for (const VisibleText& text : Canvases(play).VisibleTexts()) texts.push_back(fmt::format("\"{:.40}\"", text.content));
    const auto windows = KelGUI::ManagerExists() ? KelGUI::Manager()->WindowStack().Keys() : std::vector<KelWindow>();
    return fmt::format("  open windows: {}\n  texts: {}", Join(windows, ", "), Join(texts, " "));
}

Steps ScreenSteps() {
    return {
        {"click", Click},
        {"hover", Hover},
        {"drag", Drag},
        {"scroll", Scroll},
        {"wait window", WaitWindow},
        {"wait no window", WaitNoWindow},
        {"expect window", ExpectWindow},
        {"expect no window", ExpectNoWindow},
        {"wait text", WaitText},
        {"wait no text", WaitNoText},
        {"expect text", ExpectText},
        {"expect no text", ExpectNoText},
        {"expect no exact text", ExpectNoExactText},
        {"expect selected", ExpectSelected},
        {"expect not selected", ExpectNotSelected},
        {"expect focused", ExpectFocused},
        {"expect not focused", ExpectNotFocused},
        {"expect slider", ExpectSlider},
        {"expect rings", ExpectRings},
        {"expect whole", ExpectWhole},
        {"spawn", Spawn},
        {"show window", ShowWindow},
        {"answer window", AnswerWindow},
        {"print screen", PrintScreen},
    };
}

}  // namespace Testing
