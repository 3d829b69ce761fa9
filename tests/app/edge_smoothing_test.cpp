#include "support/game_fixture.h"
#include "support/quality_switch.h"

namespace Orv {
namespace {

// Smoothing blends across the edges of a battle picture on High and leaves the flat areas between them as they were.
TEST(EdgeSmoothing, ChangesTheEdgesOfABattlePictureAndNothingElse) {
    const double share = Testing::ShareThatASwitchChanges(2, &Engine::Quality::antiAliasing);
    EXPECT_GT(share, 0.002) << "no edge was smoothed";
    EXPECT_LT(share, 0.15) << "more than the edges changed";
}

}  // namespace
}  // namespace Orv
