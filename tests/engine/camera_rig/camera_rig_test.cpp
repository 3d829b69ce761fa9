/*
 * These tests build a rig with one real camera and several virtual ones, switch the virtual ones
 * on and off, and read where the real camera ends up. The positions are chosen so that each
 * expected value can be worked out by hand. Frames last 1/60 s, so 15 of them are half of the 0.5
 * s that the blend and the shake take.
 */
#include "engine/camera_rig/camera_rig.h"

#include "engine/camera_rig/register_camera_rig.h"
#include "engine/physics/register_physics.h"
#include "engine/render/camera.h"
#include "engine/render/register_render.h"
#include "engine/window/register_window.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

class CameraRigTest : public Testing::WorldTest {
protected:
    // The scene uses classes of all four modules, so they are registered before it is made. Only
    // Eye is switched on at first. Zoom and Orbit wait for the tests to enable them, and the frame
    // at the end lets the rig place the lens.
    CameraRigTest() {
        RegisterWindow(world);
        RegisterRender(world);
        RegisterPhysics(world);
        RegisterCameraRig(world);
        root = Make(R"({"components": {"CameraRig": {"camera": "Lens"}}, "children": [
            {"name": "Lens", "components": {"Camera": {}}},
            {"name": "Head", "position": [0, 2, 0], "children": [{"name": "Sight", "position": [0, 0, 1]}]},
            {"name": "Wall", "position": [0, 2, -2.5], "components": {"BoxCollider": {"size": [9, 9, 1]}}},
            {"name": "Eye", "components": {"FollowCamera": {"follow": "Head",
                "listeners": [{"channelMask": 2, "shift": [1, 0, 0], "duration": 0.5}]}}},
            {"name": "Zoom", "components": {"FollowCamera": {"enabled": false, "follow": "Head/Sight", "fieldOfView": 20, "blendTime": 0.5}}},
            {"name": "Orbit", "components": {"OrbitCamera": {"enabled": false, "follow": "Head", "height": 0, "distance": 4,
                "startYaw": 0, "startPitch": 0, "obstacles": ["Default"]}}}]})");
        RunFrames(1);
    }

    // The default type is the base of both kinds of virtual camera, which is enough to switch one
    // on or off by name.
    template <class T = VirtualCamera>
    T& Part(std::string_view name) {
        return *root->Find(name)->GetComponent<T>();
    }
    Vec3 Lens() { return root->Find("Lens")->Position(); }

    Handle<SceneObject> root;
};

TEST_F(CameraRigTest, BlendsToTheCameraSwitchedOnLastWithoutLaggingBehindItsTarget) {
    Part("Zoom").SetEnabled(true);
    // The head jumps in the last of 15 frames, halfway through the blend. The lens must lie midway
    // between Eye at z 0 and Zoom at z 1, both at the new place. A blend from a remembered
    // position would trail far behind x = 50.
    RunFrames(14);
    root->Find("Head")->SetPosition({50, 2, 0});
    RunFrames(1);
    EXPECT_LT(Distance(Lens(), {50, 2, 0.5f}), 0.01f);
    EXPECT_NEAR(Part<Camera>("Lens").fieldOfView, 40, 0.1f);

    // Eye has no blend time of its own, so going back to it is a cut within one frame.
    Part("Zoom").SetEnabled(false);
    RunFrames(1);
    EXPECT_EQ(Lens(), Vec3(50, 2, 0));
}

TEST_F(CameraRigTest, ShakesOnlyOnTheChannelsThatTheShownCameraHears) {
    // Eye listens with the mask 2, which shares no bit with channel 4. On channel 2 the strength
    // of 3 times the shift of 1 has reached half after 15 frames: 1.5. After 31 frames the shake
    // is over and the offset is exactly 0.
    for (const auto [channel, shift] : {std::pair{4, 0.0f}, {2, 1.5f}}) {
        root->GetComponent<CameraRig>()->GenerateImpulse(channel, 3);
        RunFrames(15);
        EXPECT_NEAR(Lens().x, shift, 0.01f) << channel;
        RunFrames(16);
        EXPECT_EQ(Lens().x, 0);
    }
}

TEST_F(CameraRigTest, TheOrbitStopsShortOfWalls) {
    Part("Orbit").SetEnabled(true);
    RunFrames(1);
    // The camera wants to be 4 behind the head, at z = -4. The wall is 1 thick around z = -2.5, so
    // its near face is at -2, and the camera stops 0.2 before it.
    EXPECT_NEAR(Lens().z, -1.8f, 0.02f);

    // Turns the orbit half round, to the side without a wall, where the full distance of 4 is
    // free.
    Part<OrbitCamera>("Orbit").input = {180, 0};
    RunFrames(1);
    EXPECT_NEAR(Lens().z, 4, 0.01f);
}

}  // namespace
}  // namespace Engine
