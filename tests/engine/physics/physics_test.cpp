/*
 * Runs physics against answers worked out by hand or by an exhaustive search. Scene objects are
 * made from JSON text over a shared floor, then asked about through casts and overlaps, or stepped
 * frame by frame while small logging components gather contacts as text. Queries made straight
 * after a pose, layer, parent or size change expect the new state with no frame run between,
 * whereas contacts and motion need frames. One test leaves the world out and steps a bare
 * simulation, so that it can compare results bit for bit.
 */
#include "engine/physics/physics.h"

#include <array>
#include <bit>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/register_physics.h"
#include "engine/physics/rigid_body.h"
#include "support/engine_world.h"

namespace Engine {
namespace {

/// Notes the contacts of its object.
struct ContactLog final : Component {
    // Events are appended as they arrive, so a single string shows both which contacts came and in
    // what order: "+Gate-Gate" is a trigger entered and then left, "!Wall" a collision.
    void OnTriggerEntered(Collider& other) override { text += "+" + other.Owner().Name(); }
    void OnTriggerExited(Collider& other) override { text += "-" + other.Owner().Name(); }
    void OnCollisionEntered(const Collision& collision) override { text += "!" + collision.collider->Owner().Name(); }

    std::string text;
};

// The floor is 1 m thick and centred at y = -0.5, so its top lies at y = 0; the heights expected
// below are counted from there.
struct PhysicsTest : Testing::WorldTest {
    PhysicsTest() {
        RegisterPhysics(world);
        Make(
            R"({"name": "Floor", "position": [0, -0.5, 0], "components": {"BoxCollider": {"size": [100, 1, 100], "material": "Sand"}}})");
    }

    // Member initialisers run before the constructor's body, so this reference is taken before
    // RegisterPhysics is called and must stay valid after it.
    Physics& physics = world.Get<Physics>();
};

TEST_F(PhysicsTest, RaysMeetEachShapeAtItsSurface) {
    // Each shape stands at z = 10 with scale 2, and the distance is that to its near side. The box
    // is 2 m deep, so 10 - 1 = 9. The capsule along Z is 6 m long with its round ends included, so
    // 10 - 3 = 7; along X only its radius of 0.5 counts, giving 9.5. The mesh has its upright
    // triangle at 10 + 2 * 1 = 12, and its other triangle lies flat along the ray.
    const std::pair<std::string, float> cases[] = {
        {R"("BoxCollider": {"size": [1, 1, 1]})", 9},
        {R"("SphereCollider": {"radius": 0.25})", 9.5f},
        {R"("CapsuleCollider": {"radius": 0.25, "height": 3, "axis": "Z"})", 7},
        {R"("CapsuleCollider": {"radius": 0.25, "height": 3, "axis": "X"})", 9.5f},
        {R"("MeshCollider": {"vertices": [[-1,-1,1], [1,-1,1], [0,1,1], [0,-1,3]], "triangles": [0,1,2, 0,1,3]})", 12},
    };
    for (const auto& [shape, distance] : cases) {
        SceneObject& object = Make(R"({"position": [0, 5, 10], "scale": 2, "components": {)" + shape + "}}");
        const auto hit = physics.Raycast({{0, 5, 0}, kForward}, 50);
        ASSERT_TRUE(hit) << shape;
        EXPECT_NEAR(hit->distance, distance, 1e-3f) << shape;
        EXPECT_NEAR(hit->normal.z, -1, 1e-3f) << shape;
        // The sphere's centre stops one radius before the surface that the ray reaches: 8.5 for
        // the box that the ray meets at 9.
        EXPECT_NEAR(physics.SphereCast({{0, 5, 0}, kForward}, 0.5f, 50)->distance, distance - 0.5f, 1e-3f) << shape;
        EXPECT_FALSE(physics.Raycast({{0, 5, 0}, kForward}, distance - 0.1f)) << shape;
        // The shapes share one place, so one left active could be met in front of the next.
        object.SetActive(false);
    }
}

TEST_F(PhysicsTest, CastsAcrossACrowdMeetWhatIsNearestAsAnExhaustiveSearchWould) {
    // The fixed seed gives the same crowd and the same casts on each run, so a cast number in a
    // failure message can be looked at again.
    Random chance(7);
    std::vector<Collider*> colliders;
    for (int index = 0; index < 150; ++index) {
        const Vec3 place{chance.Range(-20.f, 20.f), chance.Range(0.f, 6.f), chance.Range(-20.f, 20.f)};
        const char* shape = index % 3 == 0   ? R"("SphereCollider": {"radius": 0.6})"
                            : index % 3 == 1 ? R"("BoxCollider": {"size": [1.5, 0.4, 2]})"
                                             : R"("MeshCollider": {"vertices": [[-1,0,0], [1,0,0], [0,2,0], [0,0,1.5]],
                                                   "triangles": [0,1,2, 0,2,3]})";
        SceneObject& object = Make(fmt::format(R"({{"position": [{}, {}, {}], "rotation": [0, {}, 0], "components": {{{}}}}})",
                                               place.x, place.y, place.z, chance.Range(0.f, 360.f), shape));
        // Some move after they are placed, as hit boxes on bones do.
        if (index % 10 == 0) object.SetPosition(place + Vec3(0, 1, 0));
        colliders.push_back(object.GetComponent<Collider>());
    }
    // The fixture's floor is not in the list. This slab covers the same ground with its top at y =
    // 0.05, above the floor's 0, so a falling ray meets the slab first and the floor cannot make
    // the two searches disagree.
    colliders.push_back(Make(R"({"components": {"BoxCollider": {"size": [100, 0.1, 100]}}})").GetComponent<BoxCollider>());
    for (int cast = 0; cast < 300; ++cast) {
        const Vec3 origin{chance.Range(-25.f, 25.f), chance.Range(0.5f, 8.f), chance.Range(-25.f, 25.f)};
        const Vec3 direction = Normalized(Vec3{chance.Range(-1.f, 1.f), chance.Range(-0.3f, 0.1f), chance.Range(-1.f, 1.f)});
        // Starts at the range of the cast and shrinks with each hit. It is passed on as the limit
        // of the next test, so a later solid counts only within the distance found so far.
        float nearest = 40;
        Collider* struck = nullptr;
        for (Collider* collider : colliders) {
            for (const Solid& solid : collider->Solids()) {
                if (const auto touch = CastRay(solid, origin, direction, nearest))
                    std::tie(nearest, struck) = std::tie(touch->distance, collider);
            }
        }
        const auto hit = physics.Raycast({origin, direction}, 40);
        ASSERT_EQ(hit.has_value(), struck != nullptr) << cast;
        // The search that ends with the first thing met gives the same answer, also short of the nearest.
        EXPECT_EQ(physics.IsRayBlocked({origin, direction}, 40), struck != nullptr) << cast;
        EXPECT_EQ(physics.IsLineBlocked(origin, origin + direction * 40.0f), struck != nullptr) << cast;
        // Without a hit, nearest is still the full range and there is no collider to compare.
        if (!hit) continue;
        // A millimetre short of the nearest surface nothing may block, which would fail if the
        // quick search tested a loose bound and not the solid itself.
        EXPECT_FALSE(physics.IsRayBlocked({origin, direction}, nearest - 1e-3f)) << cast;
        EXPECT_NEAR(hit->distance, nearest, 1e-4f) << cast;
        EXPECT_EQ(hit->collider.Get(), struck) << cast;
    }
}

// A soldier's hit boxes are found through a box fitted around their bones without their solids: it must hold every solid,
// also at the far end of a limb that is turned, offset and stretched unevenly, which skews its axes.
TEST_F(PhysicsTest, CastsMeetTheFarEndsOfTurnedAndStretchedLimbsAsAnExhaustiveSearchWould) {
    SceneObject& body = Make(R"({"position": [0, 2, 0], "scale": [1, 2.5, 0.6], "children": [
        {"name": "Arm", "position": [0.4, 0.3, 0], "rotation": [0, 0, 60], "children": [
            {"name": "Forearm", "position": [0, 0.5, 0], "rotation": [40, 0, 0], "components": {
                "CapsuleCollider": {"radius": 0.08, "height": 0.9, "center": [0, 0.45, 0]}}}]},
        {"name": "Head", "position": [0, 0.8, 0], "components": {"SphereCollider": {"radius": 0.12, "center": [0.1, 0.1, 0]}}},
        {"name": "Plate", "position": [0, 0, 0.2], "rotation": [0, 30, 20],
            "components": {"BoxCollider": {"size": [0.6, 0.5, 0.1], "center": [0.2, 0, 0.1]}}}]})");
    std::vector<Collider*> limbs;
    // Collects the colliders of the forearm, the head and the plate; the arm between them has none
    // and is there to add its turn to the forearm's.
    for (SceneObject* part : body.Subtree()) {
        if (Collider* collider = part->GetComponent<Collider>()) limbs.push_back(collider);
    }
    Random chance(11);
    for (int turn = 0; turn < 40; ++turn) {
        // Each turn moves only the root and runs no frame, so the casts that follow must see the
        // children's new poses by themselves.
        body.SetRotation(Euler(chance.Range(-30.f, 30.f), chance.Range(0.f, 360.f), 0));
        body.SetPosition({chance.Range(-3.f, 3.f), 2, chance.Range(-3.f, 3.f)});
        for (int cast = 0; cast < 20; ++cast) {
            // Takes the limbs in turn, 0, 1, 2, 0 and so on, so that each is aimed at in each
            // pose.
            const Collider& aim = *limbs[cast % limbs.size()];
            // The aim is off by up to 1 m on each axis, which gives near misses as well as hits;
            // both are needed to catch a fitted box that is too small.
            const Vec3 target =
                aim.Owner().Position() + Vec3(chance.Range(-1.f, 1.f), chance.Range(-1.f, 1.f), chance.Range(-1.f, 1.f));
            const Vec3 origin = target + Vec3(chance.Range(-9.f, 9.f), chance.Range(0.f, 5.f), chance.Range(-9.f, 9.f));
            const Vec3 direction = Normalized(target - origin);
            float nearest = 30;
            Collider* struck = nullptr;
            for (Collider* collider : limbs) {
                for (const Solid& solid : collider->Solids()) {
                    if (const auto touch = CastRay(solid, origin, direction, nearest))
                        std::tie(nearest, struck) = std::tie(touch->distance, collider);
                }
            }
            // The range ends just behind the limb found by the exhaustive search. If none was
            // struck, it is still the full 30 m and a millimetre.
            const auto hit = physics.Raycast({origin, direction}, nearest + 1e-3f, LayerMask::All());
            // The floor is in the world but not in the list, so a cast that misses the limbs can
            // still hit something. Only whether the hit is a limb may be compared, not whether
            // there is one.
            const bool isLimb = hit && std::ranges::find(limbs, hit->collider.Get()) != limbs.end();
            ASSERT_EQ(isLimb, struck != nullptr) << turn << " " << cast;
            if (struck) EXPECT_EQ(hit->collider.Get(), struck) << turn << " " << cast;
        }
    }
}

TEST_F(PhysicsTest, QueriesHeedLayersTriggersAndTheLatestPose) {
    SceneObject& unit = Make(R"({"position": [0, 2, 0], "children": [
        {"name": "Head", "layer": "Enemy", "components": {"SphereCollider": {"isTrigger": true}}}]})");
    const auto below = [&](Vec3 from, LayerMask layers = LayerMask::All(), Triggers triggers = Triggers::Hit) {
        // The result is used unchecked, so each call must have something beneath it; the floor
        // sees to that as long as the mask holds its layer.
        return physics.Raycast({from, -kUp}, 20, layers, triggers)->collider->Owner().Name();
    };
    EXPECT_EQ(below({0, 9, 0}), "Head");
    // This ray starts at the centre of Head's sphere and still reports the floor: a collider that
    // the ray begins inside is not met.
    EXPECT_EQ(below({0, 2, 0}), "Floor");
    EXPECT_EQ(below({0, 9, 0}, LayerMask::Of({"Default"})), "Floor");
    EXPECT_EQ(below({0, 9, 0}, LayerMask::All(), Triggers::Ignore), "Floor");
    // Moves twice and asks each time at the new place and 5 m back, where it stood before, so a
    // stale entry left by either move would be found.
    for (const float x : {5.0f, 10.0f}) {
        unit.SetPosition({x, 2, 0});
        EXPECT_EQ(below({x, 9, 0}), "Head");
        EXPECT_EQ(below({x - 5, 9, 0}), "Floor");
    }
    // Around y = 0.8 a radius of 0.9 spans -0.1 to 1.7 and reaches both the floor and Head; a
    // radius of 0.6 spans 0.2 to 1.4 and fits between them.
    EXPECT_EQ(physics.OverlapSphere({10, 0.8f, 0}, 0.9f).size(), 2);
    EXPECT_EQ(physics.OverlapSphere({10, 0.8f, 0}, 0.6f).size(), 0);
    // A moving collider put on another layer is found on that layer alone.
    unit.Child(0).SetLayer(LayerIndex("Default"));
    EXPECT_EQ(below({10, 9, 0}, LayerMask::Of({"Default"})), "Head");
    EXPECT_FALSE(physics.Raycast({{10, 9, 0}, -kUp}, 20, LayerMask::Of({"Enemy"})));
}

TEST_F(PhysicsTest, AMovingColliderHandedToAnotherObjectIsFoundWhereItIsNow) {
    SceneObject& giver = Make(R"({"name": "Giver", "position": [0, 2, 0], "components": {"SphereCollider": {"radius": 0.3}},
        "children": [{"name": "Box", "position": [0, 0, 1], "components": {"BoxCollider": {"size": [0.5, 0.5, 0.5]}}}]})");
    SceneObject& taker = Make(R"({"name": "Taker", "position": [20, 2, 0], "components": {"SphereCollider": {"radius": 0.3}}})");
    const auto below = [&](float x, float z) { return physics.Raycast({{x, 9, z}, -kUp}, 20)->collider->Owner().Name(); };
    EXPECT_EQ(below(0, 1), "Box");
    // Both parents move once before the handover, so the box goes from one moved object to another
    // and not between objects that have stood still since they were made.
    giver.SetPosition({1, 2, 0});
    taker.SetPosition({21, 2, 0});
    EXPECT_EQ(below(1, 1), "Box");
    // The local pose (0, 0, 1) is kept, so under a parent at (21, 2, 0) the box jumps to (21, 2,
    // 1) and must be gone from x = 1.
    giver.Child(0).SetParent(&taker, Keep::LocalPose);
    EXPECT_EQ(below(21, 1), "Box");
    EXPECT_EQ(below(1, 1), "Floor");
    // The box must no longer depend on its old parent: after the giver is gone, it still has to
    // follow the taker's moves.
    giver.Destroy();
    RunFrames(1);
    for (const float x : {25.0f, 30.0f}) {
        taker.SetPosition({x, 2, 0});
        EXPECT_EQ(below(x, 1), "Box");
        EXPECT_EQ(below(x, 0), "Taker");
    }
}

TEST_F(PhysicsTest, AMovingColliderThatGrowsIsFoundAtItsNewSize) {
    SceneObject& ball = Make(R"({"name": "Ball", "position": [0, 2, 0], "components": {"SphereCollider": {"radius": 0.5}}})");
    // The ray falls at x = 0.9, outside a ball of radius 0.5 around x = 0 and inside one of radius
    // 1.
    const auto beside = [&] { return physics.Raycast({{0.9f, 9, 0}, -kUp}, 20)->collider->Owner().Name(); };
    EXPECT_EQ(beside(), "Floor");
    for (const float height : {2.5f, 3.0f}) {
        ball.SetPosition({0, height, 0});
        RunFrames(1);
        EXPECT_EQ(beside(), "Floor");
    }
    // Nothing moves after this, so the new size alone must bring the bounds used by the search up
    // to date.
    ball.GetComponent<SphereCollider>()->SetRadius(1);
    EXPECT_EQ(beside(), "Ball");
}

TEST_F(PhysicsTest, QueriesForTriggersAloneSeeStillAndMovingOnesAndNothingElse) {
    SceneObject& zone =
        Make(R"({"name": "Zone", "position": [0, 1, 0], "components": {"BoxCollider": {"size": [2, 2, 2], "isTrigger": true}}})");
    SceneObject& mover =
        Make(R"({"name": "Mover", "position": [3, 1, 0], "components": {"SphereCollider": {"isTrigger": true}}})");
    const auto names = [&](Triggers triggers) {
        std::vector<std::string> found;
        for (const auto& collider : physics.OverlapSphere({0, 0.5f, 0}, 1, LayerMask::All(), triggers))
            found.push_back(collider->Owner().Name());
        // Sorted because the order in which an overlap lists its colliders is not part of what is
        // tested.
        std::ranges::sort(found);
        return fmt::format("{}", fmt::join(found, " "));
    };
    EXPECT_EQ(names(Triggers::Hit), "Floor Zone");
    mover.SetPosition({0, 1.2f, 0});
    // The three modes side by side: Hit gives solid colliders and triggers, Ignore leaves the
    // triggers out, and Report gives triggers alone.
    const std::pair<Triggers, const char*> cases[] = {
        {Triggers::Hit, "Floor Mover Zone"}, {Triggers::Ignore, "Floor"}, {Triggers::Report, "Mover Zone"}};
    for (const auto& [triggers, expected] : cases) EXPECT_EQ(names(triggers), expected) << static_cast<int>(triggers);
    // A still trigger that stops being one leaves the tree that it went into.
    zone.GetComponent<BoxCollider>()->SetIsTrigger(false);
    EXPECT_EQ(names(Triggers::Report), "Mover");
    EXPECT_EQ(names(Triggers::Ignore), "Floor Zone");
    // The same change on the collider that has moved, which must leave the triggers just as the
    // still one did.
    mover.GetComponent<SphereCollider>()->SetIsTrigger(false);
    EXPECT_EQ(names(Triggers::Report), "");
    EXPECT_EQ(names(Triggers::Ignore), "Floor Mover Zone");
    zone.SetActive(false);
    EXPECT_EQ(names(Triggers::Hit), "Floor Mover");
}

TEST_F(PhysicsTest, ABodyEntersATriggerPutOnALayerThatItMeetsAndLeavesItWhenTheLayerChangesAgain) {
    SceneObject& zone = Make(R"({"name": "Zone", "layer": "SoundsTrigger", "position": [0, 1, 0],
        "components": {"BoxCollider": {"size": [4, 4, 4], "isTrigger": true}}})");
    SceneObject& limb = Make(R"({"layer": "Ragdoll", "position": [0, 1, 0],
        "components": {"SphereCollider": {"radius": 0.2}, "RigidBody": {"isKinematic": true}}})");
    const ContactLog& log = limb.AddComponent<ContactLog>();
    RunFrames(3);
    // The limb has been inside the zone for three frames, but their layers do not meet, so no
    // event is due.
    EXPECT_EQ(log.text, "");
    // Neither object moves in this test, so the change of layer alone must make the simulation
    // look at the pair again.
    zone.SetLayer(LayerIndex("Default"));
    RunFrames(3);
    EXPECT_EQ(log.text, "+Zone");
    zone.SetLayer(LayerIndex("SoundsTrigger"));
    RunFrames(3);
    // The limb is still inside the zone; the exit comes because the pair may no longer meet.
    EXPECT_EQ(log.text, "+Zone-Zone");
}

/// Notes the triggers its object enters in a shared text; on the first, dooms its next sibling and adds many more of its kind.
struct CrowdingLog final : Component {
    void OnTriggerEntered(Collider& other) override {
        *text += name + "+" + other.Owner().Name() + " ";
        if (!crowds) return;
        // Cleared before anything is changed, so that the crowding happens once.
        crowds = false;
        const SceneObject& owner = Owner();
        // The bound index + 1 keeps the last component from dooming a neighbour that does not
        // exist.
        for (int index = 0; index + 1 < owner.ComponentCount(); ++index) {
            if (&owner.ComponentAt(index) == this) owner.ComponentAt(index + 1).DestroyComponent();
        }
        // The added logs get the shared text but neither a name nor crowds. If one of them heard
        // the event, it would write "+Zone " without a letter before it, which the expected text
        // would show.
        for (int added = 0; added < 40; ++added) Owner().AddComponent<CrowdingLog>().text = text;
    }

    // Belongs to the test and is shared by the logs, so the order across components can be read.
    // It is used unchecked and must be set before the first event.
    std::string* text = nullptr;
    std::string name;
    bool crowds = false;
};

TEST_F(PhysicsTest, AVisitorsComponentsDoomedOrAddedByAnEnteringHookHearOnlyWhatWasTheirsWhenItBegan) {
    Make(R"({"name": "Zone", "position": [0, 1, 0], "components": {"BoxCollider": {"size": [4, 4, 4], "isTrigger": true}}})");
    SceneObject& limb = Make(R"({"position": [0, 1, 0],
        "components": {"SphereCollider": {"radius": 0.2}, "RigidBody": {"isKinematic": true}}})");
    std::string text;
    for (const char* name : {"a", "b", "c"}) {
        auto& log = limb.AddComponent<CrowdingLog>();
        log.text = &text;
        log.name = name;
        // Only "a" crowds. Its next sibling is "b", which is doomed before its own turn and is
        // still expected to hear the event.
        log.crowds = log.name == "a";
    }
    RunFrames(3);
    // The doomed one keeps its place until the frame's end, and those added stay in a zone that they never entered.
    EXPECT_EQ(text, "a+Zone b+Zone c+Zone ");
    RunFrames(3);
    EXPECT_EQ(text, "a+Zone b+Zone c+Zone ");
    // The sphere and the rigid body, "a" and "c" left of the three logs, and the 40 added ones:
    // 44.
    EXPECT_EQ(limb.ComponentCount(), 2 + 2 + 40);
}

TEST_F(PhysicsTest, ACharacterPassesThroughTriggersAndItsOwnColliders) {
    Make(R"({"name": "Gate", "position": [0, 1, 3], "components": {"BoxCollider": {"isTrigger": true}}})");
    // The child box sits right in front of the walker, in its path, so it would block each step if
    // the walker's own colliders counted.
    SceneObject& walker = Make(R"({"components": {"CharacterController": {"radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]}},
        "children": [{"position": [0, 1, 0.4], "components": {"BoxCollider": {}}}]})");
    const ContactLog& log = walker.AddComponent<ContactLog>();
    auto& controller = *walker.GetComponent<CharacterController>();
    for (int frame = 0; frame < 60; ++frame) {
        // The downward part presses the walker onto the floor in each move, so that it counts as
        // grounded. Over 60 frames it goes 6 m forward, well past the gate at z = 3.
        controller.Move({0, -0.5f, 0.1f});
        world.RunFrame();
    }
    EXPECT_EQ(log.text, "+Gate-Gate");
    EXPECT_TRUE(controller.IsGrounded());
    // A step of 0.1 m in a sixtieth of a second is 6 m/s; the blocked downward part must not show
    // in the velocity.
    EXPECT_NEAR(Distance(controller.Velocity(), {0, 0, 6}), 0, 0.01f);
}

TEST_F(PhysicsTest, ACharacterIsBlockedByAnothersMovingCollidersUntilTheyAreHandedToIt) {
    SceneObject& walker = Make(R"({"components": {"CharacterController": {"radius": 0.3, "height": 1.8, "center": [0, 0.9, 0]}},
        "children": [{"position": [0, 1, -0.4], "components": {"BoxCollider": {"size": [0.2, 0.2, 0.2]}}}]})");
    SceneObject& carrier = Make(R"({"position": [0, 0, 3], "children": [
        {"name": "Shield", "position": [0, 1, 0], "components": {"BoxCollider": {"size": [3, 2, 0.2]}}}]})");
    auto& controller = *walker.GetComponent<CharacterController>();
    const auto walk = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            controller.Move({0, -0.5f, 0.1f});
            world.RunFrame();
        }
        return walker.Position().z;
    };
    walk(1);
    // Moved by 0.1 m after a frame has run, so that the shield is a collider that has changed its
    // place and not one that stayed where it was made.
    carrier.SetPosition({0, 0, 2.9f});
    // The shield's near face is at 2.9 - 0.1 = 2.8, and the walker's centre stays its radius of
    // 0.3 and the skin before that. Unhindered, 40 frames would carry it 4 m.
    EXPECT_NEAR(walk(40), 2.9f - 0.1f - 0.3f - kCharacterSkin, 0.01f);
    // The world pose is kept, so the shield stays right in front of the walker. It now belongs to
    // the walker and no longer blocks: 4 m more from about 2.5 passes 5.
    carrier.Child(0).SetParent(&walker, Keep::WorldPose);
    EXPECT_GT(walk(40), 5);
}

TEST_F(PhysicsTest, AFrozenBodyWaitsAndAThrownOneStopsAtAThinWall) {
    Make(R"({"name": "Wall", "position": [0, 2, 5], "components": {"BoxCollider": {"size": [9, 9, 0.05]}}})");
    SceneObject& ball =
        Make(R"({"position": [0, 2, 0], "components": {"SphereCollider": {"radius": 0.05}, "RigidBody": {"freeze": "All"}}})");
    const ContactLog& log = ball.AddComponent<ContactLog>();
    RunFrames(30);
    // Compared exactly: a frozen body must not drift at all under gravity.
    EXPECT_EQ(ball.Position(), Vec3(0, 2, 0));

    ball.GetComponent<RigidBody>()->SetFrozen(Freeze::Rotation);
    // At 30 m/s the ball covers 0.5 m in a sixtieth of a second, ten times the wall's thickness,
    // so testing only the places where steps end could miss the wall.
    ball.GetComponent<RigidBody>()->AddForce(kForward * 30.0f, ForceMode::VelocityChange);
    RunFrames(120);
    // The wall must come before the floor. A second touch of either is allowed, since a ball may
    // bounce and meet it again.
    EXPECT_THAT(log.text, testing::MatchesRegex("(!Wall){1,2}(!Floor){1,2}"));
    EXPECT_NEAR(ball.Position().y, 0.05f, 0.02f);
    EXPECT_LT(ball.Position().z, 5);
}

TEST_F(PhysicsTest, ABodyMeetsAColliderWhereItIsNowThoughItMovedWhenNoBodyCouldTouchIt) {
    // "Enemy" meets bodies of "Default" alone; the falling part of a ragdoll keeps the simulation stepping meanwhile.
    SceneObject& plank =
        Make(R"({"layer": "Enemy", "position": [1, 1, 0], "components": {"BoxCollider": {"size": [2, 0.2, 2]}}})");
    Make(R"({"layer": "Ragdoll", "position": [30, 5, 0], "components": {"SphereCollider": {"radius": 0.2}, "RigidBody": {}}})");
    // Slides the plank from x = 1 to x = 10 a metre at a time, while no body that its layer meets
    // is there to touch it.
    for (int x = 1; x <= 10; ++x) {
        plank.SetPosition({static_cast<float>(x), 1, 0});
        RunFrames(1);
    }
    const auto drop = [&](float x) {
        return &Make(fmt::format(
            R"({{"position": [{}, 3, 0], "components": {{"SphereCollider": {{"radius": 0.2}}, "RigidBody": {{}}}}}})", x));
    };
    const SceneObject* onPlank = drop(10);
    const SceneObject* whereItWas = drop(1);
    RunFrames(100);
    // The plank's top is at 1 + 0.1 and the ball's radius is 0.2, so it rests at 1.3. The other
    // ball falls where the plank began and must reach the floor, at 0.2.
    EXPECT_NEAR(onPlank->Position().y, 1.3f, 0.05f);
    EXPECT_NEAR(whereItWas->Position().y, 0.2f, 0.05f);
}

// A body put to sleep costs nothing until it is pushed, moved or struck, and then takes part again as it did.
TEST_F(PhysicsTest, ASleepingBodyWakesWhenPushedMovedOrStruck) {
    SceneObject& crate =
        Make(R"({"position": [0, 0.25, 0], "components": {"BoxCollider": {"size": [0.5, 0.5, 0.5]}, "RigidBody": {"mass": 5}}})");
    auto& body = *crate.GetComponent<RigidBody>();
    // Five frames let the contacts settle before the body is put to sleep, and five more show that
    // neither gravity nor the floor wakes it.
    const auto sleepNow = [&] {
        RunFrames(5);
        body.Sleep();
        RunFrames(5);
        return !body.IsAwake();
    };
    ASSERT_TRUE(sleepNow());

    Make(R"({"position": [0, 3, 0], "components": {"SphereCollider": {"radius": 0.2}, "RigidBody": {"mass": 20}}})");
    bool isWoken = false;
    // Stops at the first frame that finds the body awake, as it could fall asleep again later. The
    // ball has about 2.3 m to fall, some 41 frames, so 120 leave room.
    for (int frame = 0; frame < 120 && !isWoken; ++frame) {
        RunFrames(1);
        isWoken = body.IsAwake();
    }
    EXPECT_TRUE(isWoken) << "a ball that falls on it wakes it";
    RunFrames(200);

    ASSERT_TRUE(sleepNow());
    const Vec3 before = crate.Position();
    body.AddForce(kRight * 3.0f, ForceMode::VelocityChange);
    RunFrames(2);
    EXPECT_TRUE(body.IsAwake());
    RunFrames(30);
    EXPECT_GT(crate.Position().x, before.x + 0.1f) << "a push moves it";

    ASSERT_TRUE(sleepNow());
    crate.SetPosition({5, 2, 5});
    RunFrames(60);
    EXPECT_NEAR(crate.Position().y, 0.25f, 0.05f) << "a body moved into the air falls again";
}

// A sleeping body's motion is not predicted again each step; once woken it must go on bit for bit as one woken before any.
TEST(SimulationTest, ABodyWokenAfterALongSleepMovesExactlyAsOneWokenAtOnce) {
    const auto poseAfterSleeping = [](int steps) {
        // The filter lets each pair meet. The simulation is declared before its bodies and so
        // destroyed after them.
        Simulation simulation({0, -9.81f, 0}, [](int, int) { return true; });
        const std::vector<Solid> floor{BoxSolid{{0, -0.5f, 0}, Quat(1, 0, 0, 0), {50, 0.5f, 50}}};
        const Simulation::Body ground(simulation, 0, floor, {}, BodySettings{.mass = 0});
        const std::vector<Solid> crate{BoxSolid{{0, 0.25f, 0}, Quat(1, 0, 0, 0), Vec3(0.25f)}};
        Simulation::Body body(simulation, 1, crate, {{0, 0.25f, 0}}, BodySettings{.mass = 5});
        body.Sleep();
        for (int step = 0; step < steps; ++step) simulation.Step(1 / 60.0f);
        // Setting velocities is the only thing that wakes the body here; there is no separate call
        // for it.
        body.SetVelocities({2, 4, 0}, {0, 3, 1});
        for (int step = 0; step < 90; ++step) simulation.Step(1 / 60.0f);
        return body.GetPose();
    };
    // Compares the seven floats of a pose by their bits, since == would take 0 and -0 for the
    // same.
    const auto bits = [](const Pose& pose) {
        std::array<std::uint32_t, 7> floats{};
        for (int at = 0; at < 3; ++at) floats[at] = std::bit_cast<std::uint32_t>(pose.position[at]);
        for (int at = 0; at < 4; ++at) floats[3 + at] = std::bit_cast<std::uint32_t>(pose.rotation[at]);
        return floats;
    };
    const Pose wokenAtOnce = poseAfterSleeping(0);
    // Guards the comparisons below: if the body never woke, the poses would agree without proving
    // anything. At 2 m/s for 90 steps, or 1.5 s, it should travel well over 1 m.
    EXPECT_GT(wokenAtOnce.position.x, 1) << "the woken body flies off";
    EXPECT_EQ(bits(poseAfterSleeping(1)), bits(wokenAtOnce));
    EXPECT_EQ(bits(poseAfterSleeping(40)), bits(wokenAtOnce));
}

TEST_F(PhysicsTest, AJointHoldsItsLimbWithinTheCone) {
    SceneObject& post =
        Make(R"({"position": [0, 3, 0], "components": {"SphereCollider": {"radius": 0.1}, "RigidBody": {"isKinematic": true}},
        "children": [{"name": "Arm", "position": [0.2, 0, 0], "components": {
            "CapsuleCollider": {"radius": 0.05, "height": 1, "axis": "X", "center": [0.5, 0, 0]}, "RigidBody": {},
            "RagdollJoint": {"connectedBody": "..", "axis": [1, 0, 0], "swing": 30}}}]})");
    RunFrames(120);
    EXPECT_LT(Distance(post.Child(0).Position(), {0.2f, 3, 0}), 0.02f);
    // Gravity pulls the arm down from its level start until the cone stops it, so it should hang
    // at the limit of 30 degrees.
    EXPECT_NEAR(Angle(post.Child(0).Right(), kRight), 30, 3);
    // Destroys both jointed bodies together, then runs frames to show that the simulation goes on
    // without them.
    post.Destroy();
    RunFrames(3);
}

}  // namespace
}  // namespace Engine
