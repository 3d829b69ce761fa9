#include "engine/render/render_system.h"
#include "runner/playthrough.h"
#include "support/engine_pictures.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

// The sun's map is kept from frame to frame and only the moving things are drawn into it again, over the scenery that was
// under them before. After a soldier has stepped away, the map must be just what one drawn from nothing would be: no shadow
// left where he stood.
TEST(MovingShadows, LeaveNothingBehindThem) {
    Testing::Playthrough play;
    play.options.windowSize = {640, 360};
    play.Play("skip to hangar\n enter battle alone\n stand at -0.7 0.05 -25 0\n dummy Near -2 0.05 -21.5\n wait 1");
    auto& render = Engine::System<Engine::RenderSystem>();
    render.quality.SetLevel(2);
    render.quality.shadows = true;
    const Engine::Bitmap before = render.Screenshot();
    play.Play("move Near 1 0.05 -23");
    const Engine::Bitmap kept = render.Screenshot();
    // A map of another size and back is drawn anew, whole.
    render.quality.shadowMapSize /= 2;
    render.Draw();
    render.quality.shadowMapSize *= 2;
    const Engine::Bitmap fresh = render.Screenshot();
    play.Quit();
    ASSERT_EQ(kept.bytes.size(), fresh.bytes.size());
    EXPECT_GT(Testing::PixelsChanged(before, kept), 100) << "the soldier has not moved in view";
    EXPECT_TRUE(kept.bytes == fresh.bytes) << Testing::PixelsChanged(kept, fresh) << " pixels differ from a map drawn anew";
}

}  // namespace
}  // namespace Orv
