#include "engine/core/clock.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

// The same seed must give the same battle whatever reads the time, so a read of a virtual clock moves nothing on.
TEST(VirtualClock, GivesOneRealTimeForAWholeFrameAndMovesOnByItsStep) {
    Clock clock(Clock::kVirtualDate);
    clock.BeginFrame();
    const double first = clock.Real();
    EXPECT_EQ(clock.Real(), first);
    EXPECT_EQ(clock.Real(), clock.Unscaled());
    clock.BeginFrame();
    EXPECT_DOUBLE_EQ(clock.Real() - first, Clock::kVirtualStep);
}

TEST(WallClock, RisesBetweenReads) {
    Clock clock(std::nullopt);
    const double first = clock.Real();
    EXPECT_GT(clock.Real(), first);
}

}  // namespace
}  // namespace Engine
