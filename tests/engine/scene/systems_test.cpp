#include <functional>

#include <gtest/gtest.h>

#include "engine/assets/checkout.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

/// A system that asks, as it goes, for another.
template <int kIndex>
struct FoundSystem {
    FoundSystem() = default;
    FoundSystem(const FoundSystem&) = delete;
    FoundSystem& operator=(const FoundSystem&) = delete;
    ~FoundSystem() {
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
        EXPECT_EQ(world.Find<FoundSystem<1>>(), nullptr);
        auto& first = world.Add<FoundSystem<1>>();
        auto& second = world.Add<FoundSystem<2>>();
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(world.Find<FoundSystem<1>>(), &first);
            EXPECT_EQ(world.Find<FoundSystem<2>>(), &second);
        }
        EXPECT_EQ(&world.Get<FoundSystem<3>>(), world.Find<FoundSystem<3>>()) << "one made on first use is found from then on";
        // Systems go in the reverse order of their making: the first goes last, when the second is gone.
        second.onGone = [&] { foundFirst = world.Find<FoundSystem<1>>() == &first; };
        first.onGone = [&] { foundGoneSecond = world.Find<FoundSystem<2>>() != nullptr; };
    }
    EXPECT_TRUE(foundFirst);
    EXPECT_FALSE(foundGoneSecond);
}

}  // namespace
}  // namespace Engine
