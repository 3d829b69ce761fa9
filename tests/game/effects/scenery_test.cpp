/*
 * Breaks, sinks, fogs, culls and shakes scenery in a running game and checks what is left to see.
 * Most tests build objects from JSON through the soldier fixture, trigger an effect by a shot, a
 * direct call or an event, let game time run and then read renderers, rotations or lighting.
 * Positions in the tests are offsets that At turns into world positions. The last test needs no
 * world: it feeds a one-vertex mesh to the sky dome's generator.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "game/effects/camera/camera_caster.h"
#include "game/effects/camera/post_processing.h"
#include "game/effects/camera/transform_tweener.h"
#include "game/effects/crashing/crash_transform_vehicle.h"
#include "game/effects/crashing/crash_trigger.h"
#include "game/effects/crashing/crashable_object.h"
#include "game/effects/environment/environment_controller.h"
#include "game/effects/environment/sky_dome.h"
#include "game/foundation/events/dispatcher.h"
#include "support/soldier_fixture.h"

namespace Orv {
namespace {

// Shows dereferences the MeshRenderer unchecked, so it may be asked only about objects that carry
// one. Shoot leaves 0.2 s for the shot to land, and that time counts towards delays a test
// measures afterwards.
struct Scenery : Testing::SoldierTest {
    static RenderSystem& Render() { return System<RenderSystem>(); }
    static bool Shows(SceneObject& object) { return object.GetComponent<MeshRenderer>()->IsSwitchedOn(); }
    void Shoot(Vec3 place) {
        Testing::AimAt(*this, At(place));
        Play("mouse Left");
        RunSeconds(0.2f);
    }
};

TEST_F(Scenery, AShotBreaksAFenceOnceAndItsNeighboursFollowLater) {
    SceneObject& fence = Build(R"({"base": "Props/Fence", "components": {"CrashableObjectDelayed": {"enableObjects": ["Dust"]}},
                                   "children": [{"name": "Dust", "active": false}]})",
                               {0, 0, 6});
    SceneObject& broken = *fence.Find("Broken");
    const SceneObject& dust = *fence.Find("Dust");
    // Aims one unit above the fence's origin. The fence swaps to its broken model within the 0.2 s
    // that Shoot runs, while Dust, listed in enableObjects, must still be off at that point and on
    // a second later.
    Shoot({0, 1, 6});
    EXPECT_FALSE(Shows(fence));
    EXPECT_TRUE(Shows(broken));
    EXPECT_FALSE(dust.IsActiveInHierarchy());
    RunSeconds(1);
    EXPECT_TRUE(dust.IsActiveInHierarchy());

    // Restoring must bring back the whole fence and also leave the broken part as its child, so
    // that the pair is together again for another crash.
    fence.GetComponent<CrashableObjectBase>()->Restore();
    EXPECT_TRUE(Shows(fence));
    EXPECT_EQ(broken.Parent(), &fence);
}

TEST_F(Scenery, ATreeFallsAwayFromWhatHitItAndLeavesAStump) {
    SceneObject& tree = Build(R"({"base": "Props/Tree"})", {0, 0, 6});
    SceneObject& stump = *tree.Find("Stump");
    // The player's own collider stands for whatever hit the tree. The tree is 6 ahead of the
    // player, so falling away from it means that its up vector ends within 10 degrees of forward.
    tree.GetComponent<CrashTriggerBase>()->CallCrash(Me().Transform().GetComponent<Collider>());
    RunSeconds(4);
    EXPECT_LT(Angle(tree.Up(), kForward), 10);
    // After 4 s the trunk lies there, still drawn, but its collider has become a trigger. It
    // vanishes in the next 1.5 s.
    EXPECT_TRUE(tree.GetComponent<Collider>()->IsTrigger());
    EXPECT_TRUE(Shows(tree));
    RunSeconds(1.5f);
    EXPECT_FALSE(Shows(tree));
    EXPECT_TRUE(Shows(stump));
    // The stump is a child of the tree, yet it has to stay upright while its parent lies down.
    EXPECT_LT(Angle(stump.Up(), kUp), 0.1f);
}

TEST_F(Scenery, TreesBrokenByShotsTurnAQuarterRoundEachAboutAnAxisOfItsOwn) {
    std::vector<std::pair<Handle<SceneObject>, Quat>> trees;
    for (int i = 0; i < 12; ++i) {
        // Twelve trees stand 3 apart from x = -16.5 to x = 16.5, centred on the player.
        SceneObject& tree = Build(R"({"base": "Props/Tree"})", {3.f * static_cast<float>(i) - 16.5f, 0, 12});
        trees.emplace_back(tree, tree.Rotation());
    }
    // With no collider there is no direction to fall away from, so each tree gets an axis of its
    // own.
    for (const auto& [tree, start] : trees) tree->GetComponent<CrashTriggerBase>()->CallCrash(nullptr);
    RunSeconds(4);
    int notLevel = 0;
    for (const auto& [tree, start] : trees) {
        EXPECT_NEAR(Angle(start, tree->Rotation()), 90, 5) << tree->Position().x;
        // For a tree that starts upright, a level axis would bring its up vector to 90 degrees
        // from vertical, and a tilted axis leaves it nearer. If axes are spread evenly over the
        // sphere, one tree ends below 80 degrees with a chance of about 0.58, so twelve misses in
        // a row come about 3 times in 100,000.
        if (Angle(tree->Up(), kUp) < 80) ++notLevel;
    }
    EXPECT_GT(notLevel, 0) << "an axis drawn from the whole sphere is seldom level for them all";
}

TEST_F(Scenery, AWreckSinksAndGoes) {
    const Handle wreck = Build(R"({"components": {"CrashTransformVehicle": {}, "MeshCollider": {
        "vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2]}}})",
                               {5, 0, 5});
    wreck->GetComponent<CrashTransformVehicle>()->Crash(Euler(0, 0, 0));
    // The wreck must still exist while it sinks 1.5 below the ground, since the condition reads
    // its position. Its handle turns false once the object is destroyed, which the next wait
    // allows 1.5 s for.
    ASSERT_TRUE(RunUntil([&] { return wreck->Position().y < At({}).y - 1.5f; }));
    EXPECT_TRUE(RunUntil([&] { return !wreck; }, 1.5f));
}

TEST_F(Scenery, FogBlendsTowardsAVolumeAsTheCameraNearsIt) {
    // Must come before the build: at this point the list cannot contain the new controller, so the
    // one switched off is the world's own.
    World::Current().FindComponents<EnvironmentController>().at(0)->SetEnabled(false);
    // The inner volume reaches from z = 5 to 15 and blends over 10 units, so a camera near z = 0
    // is 5 away and gets half of it. Its density of 5 is capped at 0.1 first: (0.02 + 0.1) / 2 =
    // 0.06, where the uncapped value would give 2.51.
    Build(R"({"components": {"EnvironmentController": {}, "EnvironmentVolume": {"fog": {"type": "None", "density": 0.02}}},
              "children": [{"position": [0, 0, 10], "components": {"EnvironmentVolume": {
                  "size": 10, "blendDistance": 10, "fog": {"density": 5}, "wind": {"globalStrength": 2, "horizontalDirection": 180}}}}]})",
          {});
    RunFrames(2);
    EXPECT_FALSE(Render().CurrentLighting().fog);
    EXPECT_NEAR(Render().CurrentLighting().fogDensity, 0.06f, 0.003f) << "half way to the limit of 0.1";
    // glm indexes a matrix by column, so after the transpose wind[0] and wind[1] are rows.
    const Mat4 wind = glm::transpose(Render().globals.GetMatrix("_BaseWindParams"));
    EXPECT_NEAR(wind[0].x, 1, 0.01f);
    EXPECT_NEAR(wind[1].w, 1.5f, 0.05f);
}

TEST_F(Scenery, ObjectsFollowTheQualityLevel) {
    SceneObject& cutter = Build(R"({"children": [{"name": "A"}, {"name": "B"}], "components": {"QualityCutter": {"settings": [
        {"qualityLevel": 3, "objectsToDisable": ["A", "B"]},
        {"qualityLevel": 2, "objectsToEnable": ["B"], "objectsToDisable": ["A", "B"]},
        {"qualityLevel": 1, "objectsToEnable": ["A"], "objectsToDisable": ["B"]}]}}})",
                                {});
    // The rows run on one object, so each starts from the state the row before left. The numbers
    // in the settings do not simply match the argument of SetLevel: the entry for 3 lists both
    // objects as disabled, yet B is expected on at level 3.
    for (const auto& [level, a, b] : {std::tuple{0, false, false}, {1, true, false}, {3, false, true}}) {
        Render().quality.SetLevel(level);
        Dispatcher::Send(EventId::QualityLevelChanged);
        EXPECT_EQ(std::pair(cutter.Find("A")->IsActive(), cutter.Find("B")->IsActive()), std::pair(a, b)) << level;
    }
    const Handle unwanted = Build(R"({"components": {"ActivatorByQuality": {}}})", {});
    RunFrames(2);
    EXPECT_FALSE(unwanted) << "in a battle it is destroyed";
}

TEST_F(Scenery, ACameraStopsLevelWithAWallAndAShakeEndsWhereItBegan) {
    Build(R"({"components": {"BoxCollider": {"size": [4, 4, 1]}}})", {10, 5, -5.5f});
    SceneObject& camera =
        Build(R"({"components": {"PostProcessingZoom": {"anyPlatform": [{"minQualityLevel": "Low"}]}}})", {10, 5, -9});
    const CameraCaster caster{.mask = LayerMask::Of({"Default"}), .transform = camera};
    Physics& physics = System<Physics>();
    // The wall is 1 thick around z = -5.5, so its near face is at z = -5. A ray of length 9 from z
    // = 0 has to end there, 5 along. The same ray with the last argument true finds nothing.
    EXPECT_LT(Distance(caster.Cast(physics, At({10, 5, 0}), -kForward, 9, false).value(), At({10, 5, -5})), 0.05f);
    EXPECT_EQ(caster.Cast(physics, At({10, 5, 0}), -kForward, 9, true), std::nullopt);

    auto& zoom = *camera.GetComponent<PostProcessingZoom>();
    zoom.SetWeight(0.5f);
    EXPECT_TRUE(zoom.HasActive());

    TransformTweener shake;
    shake.Play(zoom, camera);
    // The second Play comes before a frame has run, on a camera that already has a shake. The
    // comparison below is exact, so neither run may leave an offset behind.
    shake.Play(zoom, camera);
    RunSeconds(0.3f);
    EXPECT_EQ(camera.Position(), At({10, 5, -9}));
}

TEST(SkyDome, ItsFlowIsBakedInTangentSpace) {
    const Mesh wall(MeshData{.positions = {Vec3(0)}, .normals = {kUp}, .tangents = {Vec4(kRight, 1)}});
    // Reads the second UV set of the only vertex, where the flow is stored. The normal points up
    // and the tangent right, so 90 degrees must show in x as 0.05 and 0 degrees in y as 0.2.
    const auto flow = [&](float degrees) {
        return GenerateMeshWithFlowMap(wall, SkyDomeType::Cylindrical, degrees)->Data().uvs[1][0];
    };
    EXPECT_NEAR(flow(90).x, 0.05f, 1e-5f);
    EXPECT_NEAR(flow(0).y, 0.2f, 1e-5f);
}

}  // namespace
}  // namespace Orv
