/*
 * Checks which sounds a battle starts, from the draw within one sound set to the loudness of a
 * whole fight. Most tests set off a sound and then look for sources playing the clips of a loaded
 * sound asset, so a sound is known by its clip and has to be looked for before it ends. Weapons,
 * steps and gadgets are driven by played scripts, by direct calls or by signals on the soldier's
 * broker. The last test listens to the finished mix instead of single sources.
 */
#include <set>

#include "game/contracts/combat/i_unit_weapon.h"
#include "game/contracts/soldiers/unit_signals.h"
#include "game/effects/sound/consumables_sound_system.h"
#include "game/effects/sound/sets/sound_assets.h"
#include "game/effects/sound/soldier_sound_system.h"
#include "game/effects/sound/surfaces/global_sound_system.h"
#include "support/listening.h"
#include "support/soldier_fixture.h"

namespace Orv {
namespace {

using namespace Testing;

class BattleSounds : public SoldierTest {
protected:
    GlobalSoundSystem& Sounds() { return Get<GlobalSoundSystem>(); }
    template <class Kind>
    static std::shared_ptr<Kind> Load(const std::string& path) {
        return Resources::Current().Load<Kind>(path);
    }
    static std::shared_ptr<WeaponSounds> Weapon(const std::string& name) { return Load<WeaponSounds>("Sounds/Weapons/" + name); }
    // Counts sources and not clips: the same clip heard from two sources gives two.
    static int Count(const SoundSet& set) { return static_cast<int>(SourcesOf(set.clips).size()); }
};

TEST(SoundSet, DrawsInHundredthsNeverTheLastClipAtRandomAndEveryClipInACycle) {
    const SoundSet set{.clips = {std::make_shared<AudioClip>(), std::make_shared<AudioClip>()}};
    const SoundSet three{.clips = {set.clips[0], set.clips[1], std::make_shared<AudioClip>()}};
    const SoundSet one{.clips = {set.clips[1]}};
    std::set<int> pitches;
    std::set<std::shared_ptr<AudioClip>> ofTwo;
    std::set<std::shared_ptr<AudioClip>> ofThree;
    std::set<std::shared_ptr<AudioClip>> ofOne;
    // If the six pitches are equally likely, the chance that 200 rounds miss one of them is below
    // one in a trillion, so the exact comparison below is dependable.
    for (int i = 0; i < 200; ++i) {
        // Scaling and rounding give whole numbers that compare exactly: 0.98 becomes 980.
        // Neighbours ten apart are hundredths of pitch.
        pitches.insert(RoundToInt(set.DrawVoicing().pitch * 1000));
        ofTwo.insert(set.GetRandomClip());
        ofThree.insert(three.GetRandomClip());
        ofOne.insert(one.GetRandomClip());
    }
    EXPECT_THAT(pitches, testing::ElementsAre(980, 990, 1000, 1010, 1020, 1030));
    // The last clip of a set of two or more is never drawn; a set of one gives its clip.
    EXPECT_THAT(ofTwo, testing::ElementsAre(set.clips[0]));
    EXPECT_THAT(ofThree, testing::UnorderedElementsAre(set.clips[0], set.clips[1]));
    EXPECT_THAT(ofOne, testing::ElementsAre(set.clips[1]));
    EXPECT_EQ(SoundSet{}.GetRandomClip(), nullptr);
    // Index 2 is one past the end of a set of two and gives null.
    EXPECT_EQ(set.ClipAt(2), nullptr);

    MaterialSoundData surface(set);
    // Two clips make a cycle of two draws, and each round takes exactly one cycle, so its two
    // draws must differ whichever comes first.
    for (int round = 0; round < 20; ++round) EXPECT_NE(surface.GetRandomClipNoRepeats(), surface.GetRandomClipNoRepeats());

    // Listed twice, a clip is still one of two: it opens about half of the cycles, not two thirds.
    MaterialSoundData twice({.clips = {set.clips[0], set.clips[0], set.clips[1]}});
    int opened = 0;
    // Each round again uses up one cycle, and only its first draw is counted. An even chance gives
    // about 300 of 600 with a deviation of about 12, so the bounds of 250 and 350 lie four
    // deviations away. A clip weighted by its two entries would open about 400.
    for (int round = 0; round < 600; ++round) {
        opened += twice.GetRandomClipNoRepeats() == set.clips[0];
        EXPECT_NE(twice.GetRandomClipNoRepeats(), nullptr);
    }
    EXPECT_LT(opened, 350);
    EXPECT_GT(opened, 250);
}

TEST_F(BattleSounds, EverySurfaceAndWeaponHasItsSounds) {
    for (const SoundEvents event : EnumValues<SoundEvents>()) {
        for (const char* surface : {"", "Concrete", "Metal", "Wood", "Sand", "Flesh"}) {
            // No time runs inside these loops, so earlier sounds are still playing and every call
            // must add exactly one to them.
            const auto before = ClipsPlaying().size();
            Sounds().PlayMaterialSoundAt(At({}), surface, event);
            EXPECT_EQ(ClipsPlaying().size(), before + 1) << EnumName(event) << surface;
        }
    }
    // A surface without sounds of its own leaves an error line that names both the surface and the
    // event.
    Sounds().PlayMaterialSoundAt(At({}), "Glass", SoundEvents::BulletHit);
    EXPECT_TRUE(log.TakeErrors("Отсутствуют звуки по поверхности Glass для события BulletHit"));
    for (const auto& weapon : Resources::Current().LoadAll<WeaponSounds>("Sounds/Weapons"))
        EXPECT_TRUE(weapon->IsComplete(weapon->AssetName() == "Talon")) << weapon->AssetName();
}

TEST_F(BattleSounds, AFarSoundIsLeftOutUnlessPannedAndItsSourceIsSetAnew) {
    const SoundSet& casing = Weapon("Tern")->sleeveSounds;  // 0.35 seconds, heard for 18 metres.
    // 19 metres is just beyond the 18 at which the casing is heard, so no source is started.
    Sounds().PlayRandomClipAt(casing, At({19, 0, 0}));
    EXPECT_EQ(Count(casing), 0);
    // A panned sound is not placed in space, as its blend of 0 shows, so the distance does not
    // leave it out.
    Sounds().PlayRandomClipAt(casing, At({19, 0, 0}), {.pitch = 2, .pan = 0.3f});
    const auto source = SourcesOf(casing.clips).at(0);
    EXPECT_EQ(source->output.spatialBlend, 0);
    // At pitch 2 the clip lasts 0.35 / 2 = 0.175 seconds, so after 0.22 the source is free again.
    RunSeconds(0.22f);
    // The freed source is taken again and must not keep the settings of the panned sound: its
    // blend goes back to 1.
    Sounds().PlayRandomClipAt(casing, At({}));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->output.spatialBlend, 1);
    // The first source is busy now, so this sound needs a second one.
    Sounds().PlayRandomClipAt(casing, At({}));
    EXPECT_EQ(Count(casing), 2);
}

TEST_F(BattleSounds, ABurstEndsInOneEchoAndCasesFallUntilDeath) {
    const auto tern = Weapon("Tern");
    // Waiting for 28 of the 30 rounds means that two shots were fired, which is why two cases are
    // expected below.
    Play("mouse Left down\nexpect rounds 28\nmouse Left up");
    RunFrames(2);
    EXPECT_TRUE(Me().CurrentWeapon()->AudioSource()->IsPlaying());
    EXPECT_EQ(Count(tern->sleeveSounds), 0);
    // The button is already up. A second release must not start another echo.
    BrokerOf(Me()).Publish(FireButton{ButtonMode::Up});
    EXPECT_EQ(Count(tern->finalShotSounds), 1);
    // The cases are heard later than the shots: none after two frames, both after 0.3 seconds.
    RunSeconds(0.3f);
    EXPECT_EQ(Count(tern->sleeveSounds), 2);

    Play("key R");
    // The clips of the reload are waited for one after another, up to three seconds each.
    for (const auto& step : tern->reloadSounds.clips) EXPECT_TRUE(RunUntil([&] { return !SourcesOf({step}).empty(); }, 3));
    Play("expect rounds 30\nwait 1\nmouse Left down\nexpect rounds 29");
    // Death comes after the shot but before its case is heard. The 0.4 seconds are longer than the
    // 0.3 that sufficed above, so silence means that the pending case was dropped.
    BrokerOf(Me()).Publish(UnitDeadSignal{Me()});
    RunSeconds(0.4f);
    EXPECT_EQ(Count(tern->sleeveSounds), 0);
}

TEST_F(BattleSounds, ThePlayerStepsOnceAStride) {
    const auto binder = Load<MaterialSoundBinder>("SoundsSettings/SoldierMaterialSoundBinder");
    const AudioClips& clips = binder->materialSounds[0].materialBinders[0].soundsSet;
    Play("key W down");
    int steps = 0;
    for (bool wasHeard = false; Place().z < 16.5f; RunFrames(1)) {
        const bool isHeard = !SourcesOf(clips).empty();
        // The exchange stores the new state and returns the old one, so only a change from silence
        // to sound counts. A step heard over several frames is one step.
        steps += !std::exchange(wasHeard, isHeard) && isHeard;
    }
    // One step at the start and nine strides, 9 × 1.7 = 15.3 metres, make ten; an eleventh would
    // need 17 metres.
    EXPECT_EQ(steps, 10) << "the first at once, then one every 1.7 metres";
}

TEST_F(BattleSounds, AJumpsStepIsCheckedOnlyOnTheGround) {
    auto& sounds = *Me().GetComponent<SoldierSoundSystem>();
    // Index 3 is out of range on the ground, yet the same call passes in the air. The check for
    // the ground therefore has to come before the clip is looked up.
    EXPECT_THROW(sounds.PlayJumpSound(3), std::out_of_range);
    Me().Transform().SetPosition(At({0, 4, 0}));
    EXPECT_NO_THROW(sounds.PlayJumpSound(3)) << "nothing to sound in the air";
}

TEST_F(BattleSounds, AConsumablePlaysOnlyWhatItsKindHas) {
    const std::string set = R"({"clips": ["Sounds/Blast"], "settings": "SoundsSettings/Outputs/Hit"})";
    // Doubled braces are how fmt writes a literal brace. The {0} puts the same set in three
    // places, so any of the three sounds would show up as Blast.
    SceneObject& charge = Build(fmt::format(R"({{"components": {{"ConsumablesSoundSystem": {{"consumablesSounds":
        {{"type": "DamagedConsumablesSounds", "stateSounds": {0}, "actionSounds": {0}, "shotSounds": {0}}}}}}}}})",
                                            set),
                                {});
    auto& sounds = *charge.GetComponent<ConsumablesSoundSystem>();
    // This kind has no sounds for a throw or for its destruction, so both calls must pass quietly.
    sounds.PlayThrowSound();
    sounds.PlayDestroySound();
    EXPECT_THAT(ClipsPlaying(), testing::Not(testing::Contains("Blast")));
    sounds.PlayShotSound(At({}));
    sounds.PlayHandleSound();
    // One Blast comes from the shot and one from the handle.
    EXPECT_EQ(std::ranges::count(ClipsPlaying(), "Blast"), 2);
    EXPECT_EQ(charge.ChildCount(), 1) << "a sound at a position stays behind";
}

TEST_F(BattleSounds, ATurretIsHeardAtItsMuzzleAndWhereItsRoundsLandAndADronesBlastWhereItBursts) {
    const auto shots = Load<TurretAndDroneSounds>("Sounds/Consumables/TurretGun");
    const auto blasts = Load<TurretAndDroneSounds>("Sounds/Consumables/SuicideDrone");
    const auto hits = Load<MaterialSoundBinder>("SoundsSettings/HitMaterialSoundBinder");
    // The rounds may strike any material, so the BulletHit clips of all of them are gathered and
    // hearing one is enough.
    AudioClips landing;
    for (const MaterialSoundsGroup& group : hits->materialSounds) {
        if (group.soundEvent != SoundEvents::BulletHit) continue;
        for (const auto& [materials, clips] : group.materialBinders) landing.insert(landing.end(), clips.begin(), clips.end());
    }
    const auto heardWithin = [&](const AudioClips& clips, float seconds) {
        return RunUntil([&] { return !SourcesOf(clips).empty(); }, seconds);
    };

    Play("stand at -2.6 0.05 -26 0\ndummy Gunner -3 0.05 -15\nlay Gunner 212");
    EXPECT_TRUE(heardWithin(shots->shotSounds.clips, 6)) << "the turret's shots";
    EXPECT_TRUE(heardWithin(landing, 3)) << "its rounds where they land";

    Play("wait 42\ndummy Target -1 0.05 -9\nstand at -2.6 0.05 -25 0\nlay me 213");
    EXPECT_TRUE(heardWithin(blasts->shotSounds.clips, 8)) << "the drone's blast";
}

using BattleMix = GameTest;

TEST_F(BattleMix, IsNeitherSilentNorClipped) {
    Play("enter battle\nwait 8");
    const Loudness calm = Listen(*this, 2);
    // The button is never released, so the firing goes on while the mix is listened to.
    Play("stand at -2.6 0.05 -14 0\nmouse Left down");
    const Loudness fight = Listen(*this, 20);
    fmt::print("calm {} {} fight {} {}\n", calm.mean, calm.peak, fight.mean, fight.peak);
    // The floor on the calm mean rules out silence. The fight must be clearly audible, with a peak
    // above 0.2, and yet stay below 0.95, short of the full scale of 1.
    EXPECT_GT(calm.mean, 0.002f);
    EXPECT_GT(fight.peak, 0.2f);
    EXPECT_LT(fight.peak, 0.95f);
}

}  // namespace
}  // namespace Orv
