#include "support/game_fixture.h"
#include "support/quality_switch.h"

namespace Orv {
namespace {

// Low lights faces by their corners and, with no shadow map, carries the sun's light together with the sky's. A player who
// switches shadows on at Low must still see the walls' shadows fall across the ground.
TEST(LowShadows, FallAcrossTheBattleWhenSwitchedOn) {
    // Where the battle starts turns with the seed: the shadows cover from 3 % to 14 % of the first view, and none without them.
    EXPECT_GT(Testing::ShareThatASwitchChanges(0, &Engine::Quality::shadows), 0.01) << "the sun casts no shadow at Low";
}

}  // namespace
}  // namespace Orv
