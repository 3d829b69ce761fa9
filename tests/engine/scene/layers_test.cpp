#include "engine/scene/layers.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(LayerMask, TakesTheLayerModulo32) {
    constexpr LayerMask kSecondLayer{1u << 1};
    const std::pair<int, bool> cases[] = {{1, true}, {33, true}, {65, true}, {-31, true}, {0, false}, {32, false}, {34, false}};
    for (auto [layer, isIn] : cases) EXPECT_EQ(kSecondLayer.Contains(layer), isIn) << layer;
    EXPECT_TRUE(LayerMask{1u << 31}.Contains(63));
    // Worked out while compiling, where a shift past the width would not compile.
    static_assert(kSecondLayer.Contains(33) && !kSecondLayer.Contains(32));
}

}  // namespace
}  // namespace Engine
