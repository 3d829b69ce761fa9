/*
 * Fires, reloads, aims and swaps real weapons in the hands of a dummy soldier, and checks
 * ammunition, timing, models and attachments. Draw() makes a weapon with fixed figures and puts it
 * in hand; from then on a handler that runs before the frame ticks it, so time passes for the
 * weapon just while frames run. The signals it sends are collected by name in news, which tests
 * compare in order. The last test instead follows animation clip events from a model up to the
 * soldier.
 */
#include "engine/animation/animator.h"
#include "game/combat/weapons/consumable_weapon.h"
#include "game/combat/weapons/modular_weapon.h"
#include "game/contracts/game_data/i_main_data.h"
#include "game/contracts/soldiers/i_animation_event_handler.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/game_data/weapons/i_weapon_module.h"
#include "game/game_data/weapons/weapon_parameters.h"
#include "support/firing_range.h"

namespace Testing {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kTern = 10000;
constexpr int kTalon = 12000;
constexpr int kBallAmmo = 1;
constexpr int kPiercingAmmo = 3;

/// A soldier with the real figures, who holds the real weapons.
class Weapons : public CatalogueRangeTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it provides the range on which the unit is spawned.
        CatalogueRangeTest::SetUp();
        unit = range->Spawn(1, DummyUnit::Control::Mine, R"({"position": [40, 0, 0], "children": [
            {"name": "ThirdLook", "base": "Models/Figure/Body"}, {"name": "FirstLook", "base": "Models/Figure/Arms"}]})");
        Show(ModelLookModeType::ThirdLook);
        Record<WeaponFiredSignal>("fired");
        Record<WeaponAmmoEnded>("empty");
        Record<WeaponStartReloadSignal>("reloading");
        Record<WeaponReloadedSignal>("reloaded");
        beforeFrame.Subscribe(*unit, [this] {
            // The handler is in place before a test draws its weapon, and it also outlives weapons
            // that a test destroys, hence the check.
            if (weapon) weapon->UpdateTick(Time::Delta());
        });
    }

    template <class Signal>
    void Record(const char* name) {
        unit->broker.Subscribe<Signal>(*unit, [this, name](const Signal&) { news.emplace_back(name); });
    }

    void Show(ModelLookModeType mode) {
        unit->options.lookMode = mode;
        // The children spawned in SetUp bear the names of the enum values, which is how the model
        // is found. Both options are set before the signal, so listeners that read them see the
        // new model.
        unit->options.model = unit->Owner().Find(EnumName(mode));
        unit->broker.Publish(LookModeChangedSignal{mode});
    }

    /// A rifle fires 600 rounds a minute from a magazine of 30, reloads in 2 seconds and aims in 0.3.
    void Draw(int rounds, std::string_view json = R"({"base": "Weapons/Tern"})", int id = kTern) {
        ICoUnit& entry = *Get<IMainData>().GetCoUnitByID(id);
        // Replaced before ApplyParameters hands the entry to the weapon. At 600 rounds a minute,
        // shots are 60 / 600 = 0.1 s apart.
        entry.Parameters().Replace({{Setting::RPM, Clamper(600)},
                                    {Setting::Cage, Clamper(30)},
                                    {Setting::Cooldown, Clamper(2)},
                                    {Setting::AimCooldown, Clamper(0.3f)}});
        weapon = range->Make(json).GetComponent<ModularWeapon>();
        weapon->ApplyParameters(entry, nullptr);
        weapon->Initialize(unit->context);
        // With true the magazine is filled at once, up to 30 or what the stock holds; with false a
        // timed reload starts instead.
        weapon->SetCurrentConsumable(Stock(kBallAmmo, rounds), true);
        weapon->EnableWeapon();
        // Drops what drawing and loading announced, so news starts with the test's own actions.
        news.clear();
    }

    void HoldTrigger(float seconds) {
        // Pulls the trigger before each frame. The subscription ends with this local, which
        // releases the trigger when the call returns.
        const auto holding = beforeFrame.Subscribe([this] { weapon->Fire(); });
        RunSeconds(seconds);
    }

    // The stock includes the rounds in the magazine: 37 drawn and 30 fired leave 7.
    int Rounds() const { return weapon->CurrentConsumable()->Amount().Whole(); }

    Handle<DummyUnit> unit;
    Handle<ModularWeapon> weapon;
    std::vector<std::string> news;
};

TEST_F(Weapons, FireNoFasterThanTheirRateAndTakeEachRoundFromMagazineAndStock) {
    Draw(37);
    weapon->Fire();
    // Comes within the 0.1 s after the first shot, so it is ignored and 29 rounds remain.
    weapon->Fire();
    EXPECT_EQ(weapon->AmountLeft(), 29);
    HoldTrigger(1);
    // The first shot is among these, so a second of holding adds eight or nine; a shot can slip to
    // a later frame.
    EXPECT_THAT(news.size(), testing::AllOf(testing::Ge(9u), testing::Le(10u)));

    HoldTrigger(4);
    EXPECT_TRUE(weapon->IsEmpty());
    EXPECT_EQ(Rounds(), 7);
    // Thirty shots and a single "empty": holding the trigger on an empty magazine reports nothing
    // more and starts no reload.
    ASSERT_EQ(news.size(), 31u);
    EXPECT_EQ(news.back(), "empty");
}

TEST_F(Weapons, ReloadWhatIsLeftOverTheirReloadTime) {
    Draw(37);
    HoldTrigger(4);
    news.clear();
    weapon->Reload(false);
    RunSeconds(1);
    // Must not restart the running reload. After 1 of 2 seconds the progress stays at one half,
    // and 1.1 s more completes it.
    weapon->Reload(false);
    EXPECT_NEAR(weapon->ReloadingProgress(), 0.5f, 0.02f);
    EXPECT_FALSE(weapon->CanFire());
    RunSeconds(1.1f);
    // The magazine takes the smaller of its size, 30, and the 7 rounds left. With the whole stock
    // loaded there is nothing more to reload.
    EXPECT_EQ(weapon->AmountLeft(), 7);
    EXPECT_FALSE(weapon->CanReload());
    EXPECT_THAT(news, ElementsAre("reloading", "reloaded"));

    HoldTrigger(1);
    weapon->Reload(false);
    EXPECT_FALSE(weapon->IsReloading()) << "there is nothing to load";
}

TEST_F(Weapons, OtherAmmunitionRestartsARunningReload) {
    Draw(60);
    weapon->Reload(false);
    RunSeconds(1.5f);
    weapon->SetCurrentConsumable(Stock(kPiercingAmmo, 12), false);
    // The two waits make 3 s, longer than one reload of 2 s. That it still runs shows that the
    // change of ammunition began it anew.
    RunSeconds(1.5f);
    EXPECT_TRUE(weapon->IsReloading());
    // With true the reload ends at once. The new stock of 12 is less than a full magazine, so all
    // of it goes in.
    weapon->Reload(true);
    EXPECT_EQ(weapon->AmountLeft(), 12);
    EXPECT_THAT(news, ElementsAre("reloading", "reloading", "reloaded"));
}

TEST_F(Weapons, AShotOfSeveralRoundsTakesNoMoreThanTheMagazineHolds) {
    Draw(40, R"({"base": "Weapons/Tern", "components": {"FirearmsWeapon": {"ammoCountPerShot": 4}}})");
    // Seven shots of four use 28 of the 30 rounds and the eighth takes the last two. The stock
    // ends at 40 - 30 = 10; a full last shot would have left 8.
    HoldTrigger(2);
    EXPECT_TRUE(weapon->IsEmpty());
    EXPECT_EQ(Rounds(), 10);
    EXPECT_EQ(news.back(), "empty");
}

TEST_F(Weapons, AKnifeStrikesWithoutAmmunitionAndCannotAim) {
    Draw(1, R"({"base": "Weapons/Talon"})", kTalon);
    HoldTrigger(0.3f);
    weapon->Reload(false);
    // Strikes fall at about 0, 0.1 and 0.2 s. The reload adds no news, and the stock keeps its one
    // unit.
    EXPECT_THAT(news, ElementsAre("fired", "fired", "fired"));
    EXPECT_EQ(Rounds(), 1);
    EXPECT_FALSE(weapon->CanAiming());
}

TEST_F(Weapons, RiseToTheEyeInTheirAimingTimeAndOnlyWhileInHand) {
    Draw(30);
    std::vector<float> progress;
    const auto listening =
        unit->broker.Subscribe<AimingProgressChangeSignal>([&](const auto& s) { progress.push_back(s.Progress); });
    unit->broker.Publish(AimingChangedSignal{true});
    RunSeconds(1);
    // 0.3 s at 60 frames a second makes 18 steps. The run lasts a full second, so the signals must
    // stop once the progress reaches 1.
    EXPECT_NEAR(static_cast<double>(progress.size()), 18, 1);
    EXPECT_EQ(weapon->AimingProgress(), 1);

    weapon->DisableWeapon();
    // The weapon is already put away, so lowering the aim no longer reaches it and its progress
    // stays where it was.
    unit->broker.Publish(AimingChangedSignal{false});
    RunSeconds(0.1f);
    EXPECT_EQ(weapon->AimingProgress(), 1);
}

TEST_F(Weapons, EveryOneMovesBetweenTheTwoModelsAndLeavesNothingBehind) {
    for (const char* name : {"Tern", "Badger", "Lynx", "Bison", "Heron", "Osprey", "Wasp", "Shrike", "Mastiff", "Boar", "Finch",
                             "Magpie", "Talon"}) {
        SCOPED_TRACE(name);
        // The previous round of the loop ended in the first look, so the starting model is set
        // again.
        Show(ModelLookModeType::ThirdLook);
        Draw(30, fmt::format(R"({{"base": "Weapons/{}"}})", name));
        const Handle<SceneObject> body = weapon->Owner().Find("Body");
        // Goes there, back and there again, so both directions of the move are covered.
        for (const auto mode : {ModelLookModeType::FirstLook, ModelLookModeType::ThirdLook, ModelLookModeType::FirstLook}) {
            Show(mode);
            const SceneObject& hand = unit->options.WeaponRoot();
            EXPECT_TRUE(body->IsInside(hand) && body->IsActiveInHierarchy());
            EXPECT_EQ(body->Layer(), hand.Layer());
            EXPECT_LT(Distance(body->Position(), hand.Position()), 0.001f);
            EXPECT_LT(Distance(weapon->Owner().Position(), hand.Position()), 0.001f);
        }
        weapon->Owner().Destroy();
        RunFrames(2);
        // The body hangs under the soldier's hand rather than under the weapon, so it has to be
        // destroyed along with the weapon; otherwise it would stay in the hand.
        EXPECT_FALSE(body);
    }
}

TEST_F(Weapons, AttachmentsWaitForTheFirstDrawReplaceThoseOfTheirTypeAndGoWithTheWeapon) {
    Show(ModelLookModeType::FirstLook);
    auto& rifle = *range->Make(R"({"base": "Weapons/Tern"})").GetComponent<ModularWeapon>();
    rifle.ApplyParameters(*Get<IMainData>().GetCoUnitByID(kTern), nullptr);
    const auto attach = [&](const char* name, int id) -> IWeaponModule& {
        auto& module = *Instantiate(fmt::format("Weapons/Modules/{}", name), rifle.Owner()).GetComponent<IWeaponModule>();
        module.ApplySettings(Get<IMainData>().WeaponModules().At(id));
        // Called before the rifle is initialized or drawn, so the modules have to wait until
        // EnableWeapon.
        rifle.InstallModule(&module);
        return module;
    };
    attach("QuickMagazine", 3601);
    // Of the same type as the quick magazine, which it replaces. The factors 1.5 and 1.15 checked
    // below are then its own, with nothing left of the first.
    IWeaponModule& magazine = attach("ExtendedMagazine", 3600);
    const SceneObject& brake = attach("MuzzleBrake", 3000).Transform();
    const SceneObject& sight = attach("ReflexSight", 3200).Transform();
    // Still the bare rifle's figures, since the waiting modules have not changed them yet.
    const float rounds = rifle.Parameters()[Setting::Cage].Current();
    const float seconds = rifle.ReloadTime();
    rifle.Initialize(unit->context);
    EXPECT_THAT(rifle.WeaponModules(), IsEmpty());

    rifle.EnableWeapon();
    EXPECT_FLOAT_EQ(rifle.Parameters()[Setting::Cage].Current(), rounds * 1.5f);
    EXPECT_FLOAT_EQ(rifle.ReloadTime(), seconds * 1.15f);
    EXPECT_TRUE(rifle.ShotPoint()->IsInside(brake));
    EXPECT_TRUE(rifle.ModuleAimCameraPoint()->IsInside(sight));
    EXPECT_EQ(LayerName(sight.Layer()), "FirstPerson");

    rifle.RemoveModule(&magazine);
    rifle.DisableWeapon();
    // Taking the magazine off gives back the exact starting figure, not one that is merely close.
    EXPECT_EQ(rifle.Parameters()[Setting::Cage].Current(), rounds);
    EXPECT_FALSE(sight.IsActiveInHierarchy());
}

TEST_F(Weapons, AConsumableOneRefillsItsConsumable) {
    const auto grenades = Stock(51, 0);
    grenades->ShareAmount()->Set(0, 1, 3);
    auto& held = range->Make("{}").AddComponent<ConsumableWeapon>();
    held.ApplyParameters(*grenades, nullptr);
    held.Initialize(unit->context);
    held.SetCurrentConsumable(grenades, false);
    // The stock was made with 0, so the 3 comes from the share amount set above.
    EXPECT_EQ(held.InstalledConsumables().GetByID(51)->Amount().Whole(), 3);
}

/// Writes down the clip events that reach a soldier.
struct ClipEventLog final : Component, IAnimationEventHandler {
    void ThrowConsumable(ModelLookModeType look) override { Add("throw", look); }
    void TakeMagazineInHand(ModelLookModeType look) override { Add("take", look); }
    void ReturnMagazine(ModelLookModeType look) override { Add("return", look); }
    void HideMagazine(ModelLookModeType look) override { Add("hide", look); }
    void ShowMagazine(ModelLookModeType look) override { Add("show", look); }
    void PlayStepSound(ModelLookModeType look) override { Add("step", look); }
    void PlayJumpSound(int step, ModelLookModeType look) override { Add(fmt::format("jump {}", step), look); }
    // Builds lines such as "hide FirstLook", so one comparison checks the event, its order and the
    // model it came from.
    void Add(std::string_view what, ModelLookModeType look) { lines.push_back(fmt::format("{} {}", what, look)); }

    std::vector<std::string> lines;
};

TEST_F(Weapons, ClipEventsReachTheSoldierWithTheirModel) {
    const auto& handler = unit->Owner().AddComponent<ClipEventLog>();
    const auto raise = [&](const char* model, const char* event, int argument) {
        unit->Owner().Find(model)->GetComponent<Animator>()->clipEvent.Emit({0, event, argument});
    };
    raise("ThirdLook", "PlayJumpSound", 2);
    // An event name the handler has no method for is dropped and leaves no line.
    raise("ThirdLook", "Unknown", 0);
    raise("FirstLook", "HideMagazine", 0);
    EXPECT_THAT(handler.lines, ElementsAre("jump 2 ThirdLook", "hide FirstLook"));
}

}  // namespace

}  // namespace Testing
