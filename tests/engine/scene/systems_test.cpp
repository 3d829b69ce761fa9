#include <functional>

#include <gtest/gtest.h>

#include "engine/assets/checkout.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// A system that asks, as it goes, for another.
template <int kIndex>
struct Part {
    Part() = default;
    Part(const Part&) = delete;
    Part& operator=(const Part&) = delete;
    ~Part() {
        if (onGone) onGone();
    }
    std::function<void()> onGone;
};

// Systems are found many times a frame from what was found last; what is found must still be the world's own.
TEST(Systems, AreFoundAgainAsTheyWereMadeAndNotOnceTheyHaveGone) {
    bool foundFirst = false;
    bool foundGoneSecond = true;
    {
        World world(CheckoutFolder() / "data", Clock::kVirtualDate);
        EXPECT_EQ(world.Find<Part<1>>(), nullptr);
        auto& first = world.Add<Part<1>>();
        auto& second = world.Add<Part<2>>();
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(world.Find<Part<1>>(), &first);
            EXPECT_EQ(world.Find<Part<2>>(), &second);
        }
        EXPECT_EQ(&world.Get<Part<3>>(), world.Find<Part<3>>()) << "one made on first use is found from then on";
        // Systems go in the reverse order of their making: the first goes last, when the second is gone.
        second.onGone = [&] { foundFirst = world.Find<Part<1>>() == &first; };
        first.onGone = [&] { foundGoneSecond = world.Find<Part<2>>() != nullptr; };
    }
    EXPECT_TRUE(foundFirst);
    EXPECT_FALSE(foundGoneSecond);
}

}  // namespace
}  // namespace Engine
