#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

/// Notes the collisions and the triggers that its object is told of.
struct EnteredLog final : Component {
    void OnCollisionEntered(const Collision& collision) override { text += "!" + collision.collider->Owner().Name(); }
    void OnTriggerEntered(Collider& other) override { text += "+" + other.Owner().Name(); }
    void OnTriggerExited(Collider& other) override { text += "-" + other.Owner().Name(); }

    std::string text;
};

struct CollisionReportTest : Testing::WorldTest {
    CollisionReportTest() {
        RegisterPhysics(world);
        Make(R"({"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [100, 1, 100]}}})");
    }

    EnteredLog& Drop(float x, float height) {
        SceneObject& ball = Make(fmt::format(
            R"({{"name": "Ball", "position": [{}, {}, 0], "components": {{"SphereCollider": {{"radius": 0.2}}, "RigidBody": {{}}}}}})",
            x, height));
        return ball.AddComponent<EnteredLog>();
    }
};

// Each step's touching pairs are matched against the last step's: a pair that goes on touching while others begin and end is
// told once, and one that parts and meets again is told again.
TEST_F(CollisionReportTest, ARestingPairIsToldOnceWhileOthersLandAndAgainAfterItParts) {
    EnteredLog* logs[] = {&Drop(0, 0.5f), &Drop(2, 2), &Drop(-2, 4), &Drop(4, 6)};
    RunFrames(150);
    for (const EnteredLog* log : logs) EXPECT_EQ(log->text, "!Floor");

    logs[1]->Owner().SetPosition({2, 3, 0});
    logs[2]->Owner().SetPosition({-2, 1, 0});
    RunFrames(150);
    EXPECT_EQ(logs[0]->text, "!Floor");
    EXPECT_EQ(logs[1]->text, "!Floor!Floor");
    EXPECT_EQ(logs[2]->text, "!Floor!Floor");
    EXPECT_EQ(logs[3]->text, "!Floor");
}

// The triggers found for one visitor are looked up in a list that the next one reuses: each is told of its own alone.
TEST_F(CollisionReportTest, EachVisitorIsToldOfTheTriggersThatItIsInAlone) {
    Make(R"({"name": "Zone", "position": [0, 1, 0], "components": {"BoxCollider": {"size": [2, 2, 2], "isTrigger": true}}})");
    const auto visitor = [&](float x) -> EnteredLog& {
        SceneObject& ball = Make(
            R"({"position": [0, 1, -5], "components": {"SphereCollider": {"radius": 0.2}, "RigidBody": {"freeze": "All"}}})");
        ball.SetPosition({x, 1, 0});
        return ball.AddComponent<EnteredLog>();
    };
    EnteredLog& first = visitor(0);
    EnteredLog& second = visitor(5);
    RunFrames(3);
    EXPECT_EQ(first.text, "+Zone");
    EXPECT_EQ(second.text, "");

    first.Owner().SetPosition({5, 1, 0});
    second.Owner().SetPosition({0, 1, 0});
    RunFrames(3);
    EXPECT_EQ(first.text, "+Zone-Zone");
    EXPECT_EQ(second.text, "+Zone");
}

}  // namespace
}  // namespace Engine
