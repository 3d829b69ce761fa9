/*
 * Moves a capsule through small worlds of solids and checks what it climbs, where it stands or
 * slides, and that it does not sink into anything. Character carries the feet and the grounded
 * flag from one frame to the next, since MoveCharacter takes the last frame's flag and returns the
 * new one with the distance moved.
 */
#include "engine/physics/character_motor.h"

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace Engine {
namespace {

constexpr float kFrame = 1.0f / 60;

Solid Block(Vec3 center, Vec3 size, Vec3 angles = Vec3(0)) {
    return BoxSolid{center, Euler(angles), size / 2.0f};
}

/// A soldier-sized capsule on a wide floor.
struct Character {
    // The round ends reach 0.3 m past the segment, so the capsule spans 0 to 1.8 m above the feet.
    CapsuleSolid Capsule() const { return {feet + kUp * 0.3f, feet + kUp * 1.5f, 0.3f}; }

    void Move(Vec3 velocity, int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            const MoveOutcome outcome = MoveCharacter(world, Capsule(), velocity * kFrame, {}, isGrounded);
            feet += outcome.moved;
            isGrounded = outcome.isGrounded;
        }
    }

    std::vector<Solid> world{Block({0, -0.5f, 0}, {200, 1, 200})};
    Vec3 feet{0};
    bool isGrounded = true;
};

TEST(CharacterMotor, ClimbsStepsAndRampsButNotWhatIsHigherOrSteeper) {
    // A block centred on the floor shows half its height: the kerb rises 0.3 m and passes, the
    // ledge 0.45 m and does not.
    const struct {
        const char* name;
        Solid obstacle;
        bool passes;
    } cases[] = {
        {"kerb", Block({0, 0, 11}, {4, 0.6f, 20}), true},
        {"ledge", Block({0, 0, 11}, {4, 0.9f, 20}), false},
        {"ramp", Block({0, 0, 1}, {4, 0.1f, 20}, {-35, 0, 0}), true},
        {"cliff", Block({0, 0, 1}, {4, 0.1f, 20}, {-60, 0, 0}), false},
        {"mesh ramp", TriangleSolid{{-9, 0, 1}, {9, 0, 1}, {0, 10, 20}}, true},
        {"mesh wall", TriangleSolid{{-9, 0, 1}, {9, 0, 1}, {0, 10, 1}}, false},
    };
    for (const auto& [name, obstacle, passes] : cases) {
        Character character;
        character.world.push_back(obstacle);
        character.Move({0, -30, 5}, 60);
        // A free way covers 5 m in 60 frames at 5 m/s. A blocked one ends about a radius before
        // the obstacle, which begins near z = 1.
        EXPECT_NEAR(character.feet.z, passes ? 5 : 0.8f, 0.25f) << name;
        EXPECT_TRUE(character.isGrounded) << name;
    }
}

TEST(CharacterMotor, StandsStillOnASlopeAndSlidesAlongAWall) {
    Character character;
    character.world.push_back(Block({0, 2, 0}, {10, 0.1f, 10}, {-40, 0, 0}));
    character.feet.y = 3;
    character.Move({0, -30, 0}, 120);
    // The comparison is exact: two seconds of downward push on 40 degrees must not creep at all.
    EXPECT_EQ(Vec2(character.feet.x, character.feet.z), Vec2(0));
    EXPECT_GT(character.feet.y, 2);

    character = {};
    // Three blocks make one wall from x = -1 to 5, whose seams at 1 and 3 must not catch the
    // slide.
    for (const float x : {0.0f, 2.0f, 4.0f}) character.world.push_back(Block({x, 1, 1}, {2, 2, 0.2f}));
    character.Move({4, -30, 4}, 60);
    EXPECT_NEAR(character.feet.x, 4, 0.02f);
    // The wall's face at 0.9 less the radius of 0.3 gives 0.6; the remaining 0.01 is a gap kept to
    // the wall.
    EXPECT_NEAR(character.feet.z, 0.59f, 0.01f);
}

TEST(CharacterMotor, LeavesAnObstacleThatItWasPlacedIn) {
    Character character;
    character.world.push_back(Block({0, 0.5f, 0.1f}, {4, 1, 0.6f}));
    character.Move({0, -30, 0});
    // The block reaches back to z = -0.2, the nearest way out. Radius and gap make that -0.51,
    // reached in a single frame.
    EXPECT_NEAR(character.feet.z, -0.51f, 0.01f);
    EXPECT_TRUE(character.isGrounded);
}

TEST(CharacterMotor, NeverEntersOrEscapesAClutteredYard) {
    Random random(7);
    Character character;
    for (const float side : {-8.0f, 8.0f}) {
        character.world.push_back(Block({side, 20, 0}, {0.1f, 40, 17}));
        character.world.push_back(Block({0, 20, side}, {17, 40, 0.1f}));
    }
    for (int count = 0; count < 30; ++count) {
        // Obstacles are centred at least 3 m out, which leaves the starting point free.
        const Vec3 place =
            AngleAxis(random.Range(0.0f, 360.0f), kUp) * Vec3(0, random.Range(0.0f, 1.5f), random.Range(3.0f, 8.0f));
        character.world.emplace_back(BoxSolid{place, random.Rotation(), glm::abs(random.InsideUnitSphere()) + 0.05f});
    }
    float deepest = 0;
    float travelled = 0;
    for (int leg = 0; leg < 300; ++leg) {
        const Vec3 run = AngleAxis(random.Range(0.0f, 360.0f), kUp) * kForward * 7.0f;
        float climb = character.isGrounded && random.Chance(0.4f) ? 8 : -30;
        const Vec3 start = character.feet;
        for (int frame = 0; frame < 45; ++frame, climb -= 30 * kFrame) {
            character.Move(run + kUp * climb);
            for (const Solid& solid : character.world)
                deepest = std::min(deepest, Separation(solid, character.Capsule()).distance);
        }
        travelled += Distance(start, character.feet);
    }
    // A negative distance is overlap, so at most 5 mm is allowed.
    EXPECT_GT(deepest, -0.005f);
    // A free leg of 45 frames at 7 m/s is 5.25 m, or about 1575 m over 300 legs; 600 shows that
    // the character did not stay wedged.
    EXPECT_GT(travelled, 600);
}

}  // namespace
}  // namespace Engine
