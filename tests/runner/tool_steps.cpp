#include "engine/render/bitmap.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "runner/steps.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr float kPlaceTolerance = 0.03f;  ///< Metres.

/// Passes when a line of the log, of any level, holds the text.
void ExpectLog(Playthrough& play, const Arguments& arguments) {
    const std::vector<std::string> lines = play.log.Lines();
    Require(
        std::ranges::any_of(lines, [&](const std::string& line) { return line.find(arguments.Text(0)) != std::string::npos; }),
        "no line of the log says so");
}

/// An object found by its path from the top of its scene stands at X Y Z.
void ExpectAt(Playthrough& play, const Arguments& arguments) {
    SceneObject* object = play.Game().GetWorld().FindObject(arguments.Text(0));
    Require(object != nullptr, "there is no such object");
    const Vec3 wanted{arguments.Number(1), arguments.Number(2), arguments.Number(3)};
    const Vec3 position = object->Position();
    Require(Distance(position, wanted) <= kPlaceTolerance,
            fmt::format("it stands at {:.3f} {:.3f} {:.3f}", position.x, position.y, position.z));
}

/// A developer's capture was written: "expect capture NAME"; with "alpha A at X Y" also the alpha of the pixel at X Y, counted
/// as parts of the picture from its lower left corner, or with "size W H" its size in pixels.
void ExpectCapture(Playthrough& play, const Arguments& arguments) {
    const auto file = play.options.dataFolder / "Captures" / arguments.Text(0);
    const auto data = ReadWholeFile(file);
    Require(data.has_value(), "there is no such capture");
    if (arguments.Count() < 2) return;
    const auto picture = Bitmap::Decode(*data);
    Require(picture.has_value(), "it is no picture");
    if (arguments.Text(1) == "size") {
        Require(picture->width == ToInt(arguments.Number(2)) && picture->height == ToInt(arguments.Number(3)),
                fmt::format("it is {} by {}", picture->width, picture->height));
        return;
    }
    Require(arguments.Text(1) == "alpha" && arguments.Text(3) == "at", "expected alpha A at X Y, or size W H");
    const int x = ToInt(arguments.Number(4) * static_cast<float>(picture->width - 1));
    const int y = ToInt(arguments.Number(5) * static_cast<float>(picture->height - 1));
    const float alpha = picture->Get(x, y).a;
    Require(std::abs(alpha - arguments.Number(2)) < 0.01f, fmt::format("its alpha there is {:.3f}", alpha));
}

}  // namespace

Steps ToolSteps() {
    return {{"expect log", ExpectLog}, {"expect at", ExpectAt}, {"expect capture", ExpectCapture}};
}

}  // namespace Testing
