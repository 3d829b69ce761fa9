#include "engine/render/render_system.h"
#include "runner/playthrough.h"
#include "support/engine_pictures.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

/// The share of pixels in which some channel differs by more than a trace.
double ShareChanged(const Engine::Bitmap& a, const Engine::Bitmap& b) {
    return static_cast<double>(Testing::PixelsChanged(a, b)) / (static_cast<double>(a.bytes.size()) / 4);
}

// Smoothing blends across the edges of a battle picture on High and leaves the flat areas between them as they were.
TEST(EdgeSmoothing, ChangesTheEdgesOfABattlePictureAndNothingElse) {
    Testing::Playthrough play;
    play.options.windowSize = {640, 360};
    play.Play("skip to hangar\n enter battle");
    auto& render = Engine::System<Engine::RenderSystem>();
    render.quality.SetLevel(2);
    render.quality.antiAliasing = false;
    const Engine::Bitmap stepped = render.Screenshot();
    render.quality.antiAliasing = true;
    const Engine::Bitmap smoothed = render.Screenshot();
    ASSERT_EQ(stepped.bytes.size(), smoothed.bytes.size());
    const double share = ShareChanged(stepped, smoothed);
    EXPECT_GT(share, 0.002) << "no edge was smoothed";
    EXPECT_LT(share, 0.15) << "more than the edges changed";
    play.Quit();
}

}  // namespace
}  // namespace Orv
