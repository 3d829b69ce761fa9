/*
 * Checks two tools for looking at weapons: one that marks where shots land, and one that lays out
 * look points for a weapon shop. The marker tests share a camera and a wall, placed a frame before
 * the drawer is added, so a shot's length alone decides whether it hits. The look point test needs
 * no scene, as it reads the objects that SetUpPoints() creates under its owner.
 */
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "game/combat/modules/weapon_shop_look_point_manager.h"
#include "game/combat/weapons/modular_weapon_shoot_debug_drawer.h"
#include "support/firing_range.h"

namespace Testing {
namespace {

/// High above the game's scene, a camera that looks along z at a wall 10 m away.
class ShotMarks : public CatalogueRangeTest {
protected:
    void SetUp() override {
        CatalogueRangeTest::SetUp();
        range->Make(R"({"position": [0, 500, 0], "components": {"Camera": {"order": 100}}})");
        range->Make(R"({"position": [0, 500, 10], "components": {"BoxCollider": {"size": [20, 20, 1]}}})");
        RunFrames(1);
        drawer = range->Make("{}").AddComponent<ModularWeaponShootDebugDrawer>();
    }

    Handle<ModularWeaponShootDebugDrawer> drawer;
};

TEST_F(ShotMarks, TheMarkersGoRoundAndAMissMarksNothing) {
    drawer->SetSphereCount(3);
    ASSERT_EQ(drawer->Spheres().size(), 3);
    for (const auto& sphere : drawer->Spheres()) EXPECT_FALSE(sphere->IsActive());

    // The wall is 1 m thick, so its near face is at 9.5 m: a shot of 5 m falls short, one of 100 m
    // reaches it.
    drawer->MarkShot(5);
    EXPECT_EQ(drawer->MarkedShots(), 0);
    // Four hits share three spheres, so the count of shots goes on past the number of spheres.
    for (int shot = 0; shot < 4; ++shot) drawer->MarkShot(100);
    EXPECT_EQ(drawer->MarkedShots(), 4);
    EXPECT_NEAR(drawer->ShootPositions()[0].point.z, 9.5f, 1e-3f);
    for (const auto& sphere : drawer->Spheres()) EXPECT_TRUE(sphere->IsActive());

    drawer->Clear();
    EXPECT_EQ(drawer->MarkedShots(), 0);
    for (const auto& sphere : drawer->Spheres()) EXPECT_FALSE(sphere->IsActive());
}

TEST_F(ShotMarks, ASecondDrawerLeavesTheFirstAtWork) {
    const Handle<ModularWeaponShootDebugDrawer> second = range->Make("{}").AddComponent<ModularWeaponShootDebugDrawer>();
    RunFrames(1);
    // The later drawer is gone after one frame and its handle reads false, while the first still
    // answers as the instance.
    EXPECT_EQ(ModularWeaponShootDebugDrawer::Instance(World::Current()), drawer.Get());
    EXPECT_FALSE(second);
    drawer->SetSphereCount(1);
    drawer->MarkShot(100);
    EXPECT_EQ(drawer->MarkedShots(), 1);
}

using LookPoints = RangeTest;

TEST_F(LookPoints, TheDesignersToolMakesAGroupForEverySlotButThePerk) {
    auto& points = range.Make("{}").AddComponent<WeaponShopLookPointManager>();
    points.SetUpPoints();
    EXPECT_EQ(points.WeaponLookPoints().size(), 8);
    EXPECT_FALSE(points.WeaponLookPoints().Contains(WeaponModuleType::Perk));
    EXPECT_NE(points.Owner().Find("LookPoints/MUZZLE_Look/MUZZLE_From"), nullptr);
    EXPECT_NE(points.Owner().Find("LookPoints/HANDLEPAD_Look/HANDLEPAD_To"), nullptr);
}

}  // namespace
}  // namespace Testing
