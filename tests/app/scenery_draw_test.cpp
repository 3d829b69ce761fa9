#include "engine/render/render_system.h"
#include "runner/playthrough.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

// The merged cells of the map's scenery let go of their copy once it is on the graphics card, so the next picture is drawn
// from the card alone and must be the same.
TEST(MergedScenery, IsDrawnWholeAgainOnceTheMergedCellsHaveLetGoOfTheirCopy) {
    Testing::Playthrough play;
    play.options.windowSize = {640, 360};
    play.Play("skip to hangar\n enter battle");
    auto& render = Engine::System<Engine::RenderSystem>();
    const Engine::Bitmap first = render.Screenshot();
    const Engine::FrameStats firstStats = render.Stats();
    const Engine::Bitmap second = render.Screenshot();
    EXPECT_GT(firstStats.triangles, 1000) << "the map was not drawn";
    EXPECT_EQ(render.Stats().triangles, firstStats.triangles);
    EXPECT_TRUE(second.bytes == first.bytes) << "the second picture differs";
    play.Quit();
}

}  // namespace
}  // namespace Orv
