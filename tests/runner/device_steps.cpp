#include <chrono>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "game/ui_framework/core/kel_gui.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Engine;

template <class T>
T& SystemOf(Playthrough& play) {
    return play.Game().GetWorld().Get<T>();
}

/// Sends "down" or "up" as the step says, and otherwise both, a frame apart.
void Press(Playthrough& play, const std::string& name, const Arguments& arguments) {
    const auto key = ParseEnum<Key>(name, true);
    Require(key.has_value(), "there is no such key");
    const std::string motion = arguments.Count() > 1 ? arguments.Text(1) : "";
    Require(motion.empty() || motion == "down" || motion == "up", "expected down or up");
    for (const bool isDown : {true, false}) {
        if (motion == (isDown ? "up" : "down")) continue;
        SystemOf<Input>(play).Inject(KeyEvent{*key, isDown});
        play.RunFrames(1);
    }
}

void PressKey(Playthrough& play, const Arguments& arguments) {
    const std::string& name = arguments.Text(0);
    Press(play, name.size() == 1 && std::isdigit(name[0]) ? "Digit" + name : name, arguments);
}

/// `tap KEY`: pressed and let go between two frames, as a quick finger or a slow frame gives it.
void TapKey(Playthrough& play, const Arguments& arguments) {
    const auto key = ParseEnum<Key>(arguments.Text(0), true);
    Require(key.has_value(), "there is no such key");
    for (const bool isDown : {true, false}) SystemOf<Input>(play).Inject(KeyEvent{*key, isDown});
    play.RunFrames(1);
}

/// `chord KEY KEY ...`: each pressed in turn and all let go the other way round, between two frames, as a quick hand or a
/// slow frame gives a shortcut.
void PressChord(Playthrough& play, const Arguments& arguments) {
    std::vector<Key> keys;
    for (std::size_t i = 0; i < arguments.Count(); ++i) {
        const auto key = ParseEnum<Key>(arguments.Text(i), true);
        Require(key.has_value(), "there is no such key");
        keys.push_back(*key);
    }
    for (const Key key : keys) SystemOf<Input>(play).Inject(KeyEvent{key, true});
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) SystemOf<Input>(play).Inject(KeyEvent{*key, false});
    play.RunFrames(1);
}

void PressMouse(Playthrough& play, const Arguments& arguments) {
    Press(play, "Mouse" + arguments.Text(0), arguments);
}

void Type(Playthrough& play, const Arguments& arguments) {
    SystemOf<Input>(play).Inject(TextEvent{arguments.Text(0)});
    play.RunFrames(1);
}

/// Tilts a stick or pulls a trigger, until another step moves it.
void MovePadAxis(Playthrough& play, const Arguments& arguments) {
    const auto axis = ParseEnum<Analog>("Pad" + arguments.Text(0), true);
    Require(axis.has_value(), "there is no such axis");
    SystemOf<Input>(play).Inject(PadAxisEvent{*axis, arguments.Number(1)});
    play.RunFrames(1);
}

/// Moves the mouse by pixels, right and up.
void Look(Playthrough& play, const Arguments& arguments) {
    Input& input = SystemOf<Input>(play);
    input.Inject(PointerEvent{input.Pointer(), {arguments.Number(0), arguments.Number(1)}});
    play.RunFrames(1);
}

/// Pictures are for a person, and no step reads them: without a folder for them the step takes none.
void Shot(Playthrough& play, const Arguments& arguments) {
    if (play.shotFolder.empty()) return;
    RenderSystem& render = SystemOf<RenderSystem>(play);
    // A picture shows what players see, without a debug build's list.
    Orv::KelGUI::ClearDebug();
    const auto file = play.shotFolder / (arguments.Text(0) + ".png");
    std::filesystem::create_directories(play.shotFolder);
    Require(render.Screenshot().SavePng(file), "cannot write " + file.string());
    fmt::print("{}: {} draw calls, {} triangles\n", file.string(), render.Stats().drawCalls, render.Stats().triangles);
}

/// Puts the main camera at X Y Z, with a pitch and a yaw. A sixth number holds it there for that many drawn frames, so that
/// what turns toward the camera on some frames only has turned by the next picture.
void PlaceCamera(Playthrough& play, const Arguments& arguments) {
    RenderSystem& render = SystemOf<RenderSystem>(play);
    const auto place = [&] {
        const Camera* camera = render.Contents().MainCamera();
        Require(camera != nullptr, "there is no camera");
        camera->Owner().SetPose({arguments.Number(0), arguments.Number(1), arguments.Number(2)},
                                Euler(arguments.Number(3, 0), arguments.Number(4, 0), 0));
    };
    place();
    for (int frame = ToInt(arguments.Number(5, 0)); frame > 0; --frame) {
        play.RunFrames(1);
        place();
        render.Draw();
    }
}

/// Sets the renderer's level, 0 to 3, behind the game's back.
void SetQuality(Playthrough& play, const Arguments& arguments) {
    Quality& quality = SystemOf<RenderSystem>(play).quality;
    quality.SetLevel(ToInt(arguments.Number(0)));
    quality.shadows = arguments.Count() < 2 || arguments.Text(1) != "unshadowed";
}

/// Draws a number of frames and prints how long they really took.
void TimeFrames(Playthrough& play, const Arguments& arguments) {
    RenderSystem& render = SystemOf<RenderSystem>(play);
    render.Draw();
    std::vector<double> times(std::max(ToInt(arguments.Number(0)), 1));
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        play.RunFrames(1);
        render.Draw();
        time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::ranges::sort(times);
    fmt::print("ms a frame: best {:.1f}, median {:.1f}, worst {:.1f}\n", times.front(), times[times.size() / 2], times.back());
}

}  // namespace

Steps DeviceSteps() {
    return {
        {"key", PressKey},           {"tap", TapKey}, {"chord", PressChord}, {"mouse", PressMouse},   {"type", Type},
        {"stick", MovePadAxis},      {"look", Look},  {"shot", Shot},        {"camera", PlaceCamera}, {"quality", SetQuality},
        {"time frames", TimeFrames},
    };
}

}  // namespace Testing
