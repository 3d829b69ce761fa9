#include "engine/render/render_system.h"
#include "runner/playthrough.h"
#include "support/engine_pictures.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

// Low lights faces by their corners and, with no shadow map, carries the sun's light together with the sky's. A player who
// switches shadows on at Low must still see the walls' shadows fall across the ground.
TEST(LowShadows, FallAcrossTheBattleWhenSwitchedOn) {
    Testing::Playthrough play;
    play.options.windowSize = {640, 360};
    play.Play("skip to hangar\n enter battle");
    auto& render = Engine::System<Engine::RenderSystem>();
    render.quality.SetLevel(0);
    render.quality.shadows = false;
    const Engine::Bitmap unshadowed = render.Screenshot();
    render.quality.shadows = true;
    const Engine::Bitmap shadowed = render.Screenshot();
    ASSERT_EQ(unshadowed.bytes.size(), shadowed.bytes.size());
    const double share =
        static_cast<double>(Testing::PixelsChanged(unshadowed, shadowed)) / (static_cast<double>(shadowed.bytes.size()) / 4);
    // Where the battle starts turns with the seed: the shadows cover from 3 % to 14 % of the first view, and none without them.
    EXPECT_GT(share, 0.01) << "the sun casts no shadow at Low";
    play.Quit();
}

}  // namespace
}  // namespace Orv
