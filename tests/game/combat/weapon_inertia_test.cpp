/*
 * Checks how a turn pushes a held weapon aside and how the weapon comes back to rest. The tests
 * set a turn on fake legs, step the inertia by hand with a chosen frame time and read the holder's
 * local position. Legs, broker and config stay in the tests' hands after construction, and what a
 * test changes there must show in the following steps.
 */
#include "game/combat/weapons/weapon_inertia.h"

#include "engine/scene/world.h"
#include "game/combat/weapons/weapon_inertia_config.h"
#include "game/contracts/soldiers/i_soldier_move_controller.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

/// Turns as it is told, and runs or sprints on request.
class TurningLegs final : public ISoldierMoveController {
public:
    // Degrees turned in one frame, not a speed: 2 over a 0.02 s frame makes 100 degrees a second.
    Vec2 look{0};
    bool running = false;
    bool sprinting = false;

    Restrictions& RunRestriction() override { return m_restrictions; }
    Restrictions& SprintRestriction() override { return m_restrictions; }
    Vec2 MoveAxis() const override { return Vec2(0); }
    float RotationAxisX() const override { return look.x; }
    float RotationAxisY() const override { return look.y; }
    void SetRotationAxisX(float degrees) override { look.x = degrees; }
    void SetRotationAxisY(float degrees) override { look.y = degrees; }
    float CurrentVerticalAngle() const override { return 0; }
    SoldierMoveState CurrentState() const override { return SoldierMoveState::Walk; }
    bool Running() const override { return running; }
    bool Sprinting() const override { return sprinting; }
    void UpdateMoveState(SoldierMoveState) override {}

private:
    Restrictions m_restrictions;
};

class Inertia : public Testing::GameTest {
protected:
    static constexpr float kFrame = 0.02f;

    void SetUp() override {
        options.firstScene.clear();
        options.startsServices = false;
        Game();
        holder = World::Current().CreateObject("Sway");
        config.inertiaCurve = Curve::Linear(0, 0, 1, 1);
        config.maxAngularVelocity = 200;
        config.maxTranslateDeflection = {0.04f, 0.02f};
        config.angleCacheCapacity = 10;
        config.smoothness = {0.1f, 0.1f};
        config.isMovableInAiming = false;
        inertia = std::make_shared<WeaponInertia>(*holder, legs, broker, config);
    }

    void Step(int frames, float seconds = kFrame) {
        for (int i = 0; i < frames; ++i) inertia->OnUpdate(seconds);
    }
    Vec3 Shift() const { return holder->LocalPosition(); }

    Handle<SceneObject> holder;
    TurningLegs legs;
    Broker broker;
    WeaponInertiaConfig config;
    // Declared last, so the fixture lets go of it before the holder, legs, broker and config it
    // was built on.
    std::shared_ptr<WeaponInertia> inertia;
};

TEST_F(Inertia, ATurnShiftsTheWeaponByItsSpeedAndItDriftsBackWhenTheTurnStops) {
    legs.look = {2, -1};  // 100 and -50 degrees a second.
    // Ten steps match angleCacheCapacity. On the linear curve 100 of 200 degrees a second gives
    // 0.5, times 0.04 is 0.02; 50 of 200 gives 0.25, times 0.02 is 0.005, with the sign of the
    // turn.
    Step(10);
    EXPECT_NEAR(Shift().x, 0.04f * 0.5f, 1e-6f);
    EXPECT_NEAR(Shift().y, -0.02f * 0.25f, 1e-6f);
    EXPECT_EQ(Shift().z, 0);

    legs.look = Vec2(0);
    Step(1);
    // One frame gives back 0.1 * 0.02 = 0.002, which leaves 0.018. At that pace the rest takes
    // nine more frames, so twenty reach exactly zero.
    EXPECT_NEAR(Shift().x, 0.02f - 0.1f * kFrame, 1e-6f);
    Step(20);
    EXPECT_EQ(Shift(), Vec3(0));
}

TEST_F(Inertia, SprintingAndAimingPutTheWeaponBackAtRest) {
    legs.look = {4, 0};
    Step(3);
    ASSERT_GT(Shift().x, 0);
    legs.sprinting = true;
    // A single frame must do here, unlike the gradual return after a turn.
    Step(1);
    EXPECT_EQ(Shift(), Vec3(0));

    legs.sprinting = false;
    broker.Publish(AimingChangedSignal{true});
    Step(5);
    EXPECT_EQ(Shift(), Vec3(0));
    // The legs still turn at full speed, so this flag alone decides whether the aimed weapon
    // moves, and it is read after construction.
    config.isMovableInAiming = true;
    Step(5);
    EXPECT_GT(Shift().x, 0);
    EXPECT_LE(Shift().x, config.maxAimingTranslateDeflection.x);
}

TEST_F(Inertia, FramesThatTakeNoTimeLeaveTheWeaponWhereItIs) {
    legs.look = {3, 3};
    // Three degrees in zero seconds have no finite speed. Were such a value kept, the first real
    // frame after it would give NaN, which the check below rules out.
    Step(10, 0);
    EXPECT_EQ(Shift(), Vec3(0));
    Step(1);
    EXPECT_FALSE(std::isnan(Shift().x));
    EXPECT_GT(Shift().x, 0);
}

}  // namespace
}  // namespace Orv
