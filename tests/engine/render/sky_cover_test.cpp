#include "engine/render/sky_cover.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr Vec3 kUp(0, 1, 0);
constexpr Vec2 kScreen(800, 450);

/// What the plain sky's shader is given for a camera that is pitched up by `degrees`, with the field of view of a battle.
Mat4 ClipToDirection(float degrees) {
    const Mat4 projection = glm::perspectiveLH_NO(glm::radians(60.f), kScreen.x / kScreen.y, 0.1f, 500.f);
    const glm::quat pitch = glm::angleAxis(glm::radians(-degrees), Vec3(1, 0, 0));
    return glm::mat4_cast(pitch) * glm::inverse(projection);
}

TEST(SkyCoverTest, OnlyThePixelsBelowTheHorizonAreLeftForThePlainSky) {
    struct Case {
        float pitchDegrees;
        std::optional<Rect> open;
    };
    // Level, the horizon halves the screen; 20 degrees up, it lies tan 20 / tan 30 of the half-height below the middle; looking
    // up further it sinks below the screen's foot, and looking down it rises above the top. Two pixels of margin on each side.
    for (const Case& c : {Case{0, Rect{0, 0, 800, 227}}, Case{20, Rect{0, 0, 800, 86}}, Case{45, std::nullopt},
                          Case{-45, Rect{0, 0, 800, 450}}}) {
        const std::optional<Rect> open = BelowHorizon(ClipToDirection(c.pitchDegrees), kUp, kScreen);
        ASSERT_EQ(open.has_value(), c.open.has_value()) << c.pitchDegrees;
        if (!open) continue;
        EXPECT_NEAR(open->x, c.open->x, 1) << c.pitchDegrees;
        EXPECT_NEAR(open->y, c.open->y, 1) << c.pitchDegrees;
        EXPECT_NEAR(open->width, c.open->width, 1) << c.pitchDegrees;
        EXPECT_NEAR(open->height, c.open->height, 1) << c.pitchDegrees;
    }
}

TEST(SkyCoverTest, ATiltedHorizonLeavesTheWholeWidthItCrosses) {
    // Rolled, the horizon runs corner to corner, and the part below it spans the screen's width and all its height.
    const Vec3 up = glm::normalize(Vec3(std::sin(glm::radians(29.4f)), std::cos(glm::radians(29.4f)), 0));
    const std::optional<Rect> open = BelowHorizon(ClipToDirection(0), up, kScreen);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->width, 800);
    EXPECT_GT(open->height, 440);
}

}  // namespace
}  // namespace Engine
