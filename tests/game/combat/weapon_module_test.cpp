/*
 * Installs real weapon modules on a bare rifle and checks what they do to the muzzle, the scope's
 * crosshair and the laser beam. A test installs a module by name under the rifle, then drives it
 * through the broker, through the fake look or by running frames, and reads the scene objects that
 * result. The look mode lives in the fake and is also announced by a signal, so the two must
 * change together.
 */
#include "game/combat/modules/weapon_module.h"

#include "engine/render/ribbon_renderer.h"
#include "engine/scene/template.h"
#include "game/contracts/soldiers/i_unit_options.h"
#include "game/contracts/soldiers/unit_context.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "support/fake_unit.h"
#include "support/game_fixture.h"

namespace Orv {
namespace {

/// A soldier's model that knows only how it is looked at.
class FakeLook final : public IUnitOptions, public ISoldierModelController {
public:
    ModelLookModeType ModelLookMode() const override { return m_mode; }
    void SetModelLookMode(ModelLookModeType mode) override { m_mode = mode; }

private:
    // Being noreturn, it lets the methods below do without a return value. A module that starts to
    // use one of them fails with this exception instead of working on made-up data.
    [[noreturn]] static void NotFaked() { throw std::logic_error("Not faked"); }

    // The fake is its own model controller, so code that goes through the unit's options reads the
    // same m_mode that a test sets. The const_cast is needed because the method is const but
    // returns a mutable reference.
    ISoldierModelController& ModelController() const override { return const_cast<FakeLook&>(*this); }
    int ID() const override { NotFaked(); }
    Orv::UnitClass UnitClass() const override { NotFaked(); }
    SceneObject& Body() const override { NotFaked(); }
    SceneObject& IndicatorPoint() const override { NotFaked(); }
    Engine::CharacterController& CharacterController() const override { NotFaked(); }
    IDamageZoneController& DamageZoneController() const override { NotFaked(); }
    const Curve& FallingDamage() const override { NotFaked(); }
    SceneObject& WeaponRoot() const override { NotFaked(); }
    SceneObject& FirstLookTransform() const override { NotFaked(); }
    SceneObject& FirstLookRoot() const override { NotFaked(); }
    SceneObject& VerticalRotationTransform() const override { NotFaked(); }
    Bounds BoundsModel() const override { NotFaked(); }

    ModelLookModeType m_mode = ModelLookModeType::FirstLook;
};

/// A rifle at the origin, pointing along z.
class Attachments : public Testing::GameTest {
protected:
    void SetUp() override {
        options.firstScene.clear();
        options.startsServices = false;
        Game();
        // The context already refers to this unit, so the options must be in place before the
        // first module is installed with it.
        unit.options = &look;
        rifle = Instantiate(*Template::Parse(R"({"base": "Weapons/Mountable", "components": {"WeaponAssembler": null}})"));
    }

    // Does by hand what a weapon would do: puts the module under the rifle first, then hands it
    // the context, so that it finds its parent in place when told.
    WeaponModule& Install(const std::string& name) {
        auto& module = *Instantiate("Weapons/Modules/" + name, rifle).GetComponent<WeaponModule>();
        module.OnModuleInstalled(context);
        return module;
    }

    void LookFromOutside() {
        // The mode is stored before the signal goes out, so a listener that asks the look in its
        // handler gets the new answer.
        look.SetModelLookMode(ModelLookModeType::ThirdLook);
        broker.Publish(LookModeChangedSignal{ModelLookModeType::ThirdLook});
    }

    FakeUnit unit;
    FakeLook look;
    Broker broker;
    UnitContext context{unit, broker};
    Handle<SceneObject> rifle;
};

TEST_F(Attachments, ALongBarrelCarriesTheMuzzleForwardAndBack) {
    Handle<SceneObject> shotPoint;
    // Subscribed before the first install, because the signal sent during it is what fills the
    // handle read below.
    broker.Subscribe<ShootPointChangedSignal>(unit, [&](const auto& signal) { shotPoint = signal.ShootPoint; });
    Install("MuzzleBrake");
    const float before = shotPoint->Position().z;
    EXPECT_GT(before, rifle->Find("Body/ShotPoint")->Position().z);

    WeaponModule& barrel = Install("LongBarrel");
    // The barrel's 0.06 comes on top of the place the brake already gave, so the two modules add
    // up, and removing the barrel takes back just its own share.
    EXPECT_NEAR(shotPoint->Position().z, before + 0.06f, 1e-5);
    barrel.OnModuleRemoved();
    EXPECT_NEAR(shotPoint->Position().z, before, 1e-5);
}

TEST_F(Attachments, AScopeOpensHalfWayUpAndOnlyForItsOwner) {
    const Renderer& crosshair = *Install("CombatScope").Owner().Find("Crosshair")->GetComponent<Renderer>();
    // Reads the crosshair right after publishing, with no frame between, so the scope must react
    // within the signal itself. The threshold of 0.5 counts as open.
    const auto isOpenAt = [&](float progress) {
        broker.Publish(AimingProgressChangeSignal{progress});
        return crosshair.IsEnabled();
    };

    EXPECT_FALSE(isOpenAt(0.49f));
    EXPECT_TRUE(isOpenAt(0.5f));
    EXPECT_FALSE(isOpenAt(0.2f));
    LookFromOutside();
    EXPECT_FALSE(isOpenAt(1));
}

TEST_F(Attachments, ALaserEndsAtAWallAndIsShortForOthers) {
    Instantiate(*Template::Parse(R"({"position": [0, 0, 10.5], "components": {"BoxCollider": {}}})"));
    SceneObject& laser = Install("LaserPointer").Owner();
    const LineRenderer& beam = *laser.GetComponentInChildren<LineRenderer>();
    const Renderer& dot = *laser.Find("Dot")->GetComponent<Renderer>();

    RunFrames(2);
    // The box is centred at 10.5 and its near face lies at 10, where the beam must stop.
    EXPECT_NEAR(beam.positions.at(1).z, 10, 0.01);
    EXPECT_TRUE(dot.IsEnabled());

    LookFromOutside();
    RunFrames(1);
    // Seen from outside the beam is 2 long, measured from its own start. It ends well before the
    // wall, and the dot is off.
    EXPECT_NEAR(beam.positions[1].z - beam.positions[0].z, 2, 0.01);
    EXPECT_FALSE(dot.IsEnabled());
}

}  // namespace
}  // namespace Orv
