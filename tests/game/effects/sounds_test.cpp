/*
 * Plays sounds and music in a running game and checks which clips are heard, how loud they are and
 * who owns each audio source. Requests go in through the services, the screens' helper or
 * messages, and clips load with a delay, so the tests let time run before they look. Sources are
 * pooled and handed on after a sound ends, which several tests depend on. The music tests follow
 * one dispatcher's source from the hangar through a battle and back.
 */
#include "game/effects/sound/service/sounds.h"

#include "engine/scene/template.h"
#include "game/contracts/messages/prepare_to_end_battle_message.h"
#include "game/contracts/messages/sound_request_message.h"
#include "game/contracts/ui_layer/i_options.h"
#include "game/contracts/ui_layer/setting_change.h"
#include "game/effects/music/music_dispatcher.h"
#include "game/effects/music/sound_track_entity.h"
#include "game/effects/sound/unit/sound_settings_continuous.h"
#include "game/server_link/assets/i_scene_manager.h"
#include "game/ui_layer/tools/bkgue_tools.h"
#include "support/battle_fixture.h"
#include "support/listening.h"

namespace Orv {
namespace {

using namespace Testing;
using testing::AllOf;
using testing::Contains;
using testing::Not;

constexpr int kCoins = 20;  ///< 0.6 seconds.

class SoundService : public GameTest {
protected:
    void SetUp() override { Play("skip to hangar"); }

    // Waits 0.15 s for the clip to load and the callback to deliver its source. The handle stays
    // empty if no source comes, as for an id that is not in the table.
    Handle<AudioSource> Sound(int id, const Parameters& parameters = {}) {
        Handle<AudioSource> playing;
        Get<ISounds>().Play(id, parameters, [&](AudioSource* source) { playing = source; });
        RunSeconds(0.15f);
        return playing;
    }
};

TEST_F(SoundService, EverySoundOfTheTableHasItsClip) {
    for (const int id : dynamic_cast<Sounds&>(Get<ISounds>()).ResourcesByID().Keys()) EXPECT_TRUE(Sound(id)) << id;
    EXPECT_FALSE(Sound(999));
}

TEST_F(SoundService, VolumesReachTheMixerInDecibels) {
    // The expected values follow 10 times the natural logarithm, with a floor of -40. 0.5 gives
    // -6.93, where 20 times the decimal logarithm would give -6.02. 0.01 would give -46.05 and is
    // raised to -40, as is 0, whose logarithm has no finite value.
    for (const auto& [volume, decibels] : {std::pair{0.5f, -6.93f}, {0.f, -40.f}, {0.01f, -40.f}, {1.f, 0.f}}) {
        Get<IOptions>().Event(Message::SettingsChanged,
                              SettingAnnouncement{.setting = GameSettingsParameter::MusicVolume, .value = volume}.ToParameters());
        EXPECT_NEAR(System<Audio>().Mixer().Parameter("MusicVolume"), decibels, 0.01f);
    }
}

TEST_F(SoundService, AScreensSoundCutsOffTheOneBefore) {
    BKGUETools::PlaySound(kCoins);
    RunSeconds(0.15f);
    EXPECT_THAT(ClipsPlaying(), Contains("Coins"));
    BKGUETools::PlaySound(3);
    RunSeconds(0.15f);
    EXPECT_THAT(ClipsPlaying(), AllOf(Contains("Confirm"), Not(Contains("Coins"))));
    // The stop request names the coins, although sound 3 is the one playing, and still silences
    // it: a stop does not depend on the id. No time runs before the check, so it must act at once.
    Get<ISounds>().Reaction(Message::SoundRequestUI, Pack(SoundRequestMessage{.soundId = kCoins, .isStop = true}));
    EXPECT_THAT(ClipsPlaying(), Not(Contains("Confirm")));
    BKGUETools::PlaySound(999);
    EXPECT_TRUE(log.TakeErrors("Sound: 999 - not found"));
}

TEST_F(SoundService, AOneShotsSourceIsDetachedAndReusedButAKeptOneIsNot) {
    // Parameters are told apart by type: the bool asks to keep the source, and the vector on the
    // next line gives the position to play at.
    const auto kept = Sound(kCoins, {true});
    const auto once = Sound(kCoins, {kUp});
    EXPECT_EQ(once->Owner().Position(), kUp);
    // Hangs the one-shot's source under another object, so that the check for no parent shows it
    // was detached when it ended. The 1.2 s is twice the length of the clip.
    once->Owner().SetParent(&kept->Owner());
    RunSeconds(1.2f);
    EXPECT_EQ(once->Owner().Parent(), nullptr);
    EXPECT_EQ(Sound(kCoins), once);
    // The one-shot's source is busy again, 0.15 s into 0.6 s, so another one is needed here. The
    // kept source must not be chosen.
    EXPECT_NE(Sound(kCoins), kept);
}

TEST_F(SoundService, AContinuousSoundFollowsItsValueAndFades) {
    SceneObject& unit = Instantiate(*Template::Parse(R"({"components": {"SoundSettingsContinuous": {"sounds": [
        {"type": "Movement", "loop": true, "states": [{"clips": [50], "acceleration": "Positive", "value": {"min": 0, "current": 0, "max": 1}}]},
        {"type": "Turn", "states": [{"clips": [20], "fadeOut": 0, "value": {"min": 0, "current": 0, "max": 1}}]}]}}})"));
    auto& settings = *unit.GetComponent<SoundSettingsContinuous>();
    // The state asks for positive acceleration, so the sound follows the change of the value and
    // not its size. 0.2 after 0 rises, a second 0.2 keeps it on, 0.1 falls and stops it though it
    // is above zero, 0.3 starts it again.
    for (const auto& [value, isOn] : {std::pair{0.2f, true}, {0.2f, true}, {0.1f, false}, {0.3f, true}, {-0.5f, false}}) {
        settings.Reaction(Message::SoundRequest, Pack(SoundRequestMessage{.type = SoundRequestType::Continuous,
                                                                          .continuous = SoundContinuousType::Movement,
                                                                          .value = value}));
        // Long enough for a fade to finish, as the volume is compared with exactly 1 or 0. One
        // child throughout means that the same source is used again.
        RunSeconds(0.7f);
        ASSERT_EQ(unit.ChildCount(), 1);
        EXPECT_EQ(unit.Child(0).GetComponent<AudioSource>()->IsPlaying(), isOn) << value;
        EXPECT_EQ(unit.Child(0).GetComponent<AudioSource>()->volume, isOn ? 1 : 0) << value;
    }

    // This sound does not loop, so its 0.6 s clip is over after 1.5 s and its source may go to the
    // next request. With a fade-out of 0, the later Play(0) would cut that other sound off at once
    // if the unit still held on to the source.
    settings.Play(1, SoundContinuousType::Turn);
    RunSeconds(1.5f);
    const auto reused = Sound(kCoins);
    settings.Play(0, SoundContinuousType::Turn);
    EXPECT_TRUE(reused->IsPlaying()) << "the source is somebody else's by now";
}

class Music : public BattleTest {
protected:
    AudioSource& Source() { return *dynamic_cast<MusicDispatcher&>(Get<IMusicDispatcher>()).GetComponent<AudioSource>(); }
    // Asks whether the source is playing first, so a clip still set on a stopped source is not
    // reported.
    std::string Heard() { return Source().IsPlaying() ? Source().clip->AssetName() : "silence"; }
};

TEST_F(Music, FollowsThePlayerThroughABattleAndBack) {
    // Sends by hand the message that ends the start-up music, since no key is pressed here.
    Get<IMusicDispatcher>().Reaction(Message::AnyKeyPressed, {});
    RunSeconds(4);
    EXPECT_EQ(Heard(), "Hangar");
    const Loudness hangar = Listen(*this, 6);
    EXPECT_GT(hangar.mean, 0.01f);
    EXPECT_LT(hangar.peak, 0.5f);

    Guest& guest = StartDuel();
    EXPECT_EQ(Heard(), "BattleStart");
    RunSeconds(7);
    EXPECT_EQ(Heard(), "silence");
    Kill(guest.ID(), Me());
    ASSERT_TRUE(AwaitEnd());
    RunSeconds(0.2f);
    EXPECT_EQ(Heard(), "Victory");
    ASSERT_TRUE(ReturnToHangar());
    RunSeconds(4);
    EXPECT_EQ(Heard(), "Hangar");
    // Fades between tracks must end at full volume, not leave the source turned down.
    EXPECT_EQ(Source().volume, 1);
}

TEST_F(Music, ATrackThatLoadsLateDoesNotStart) {
    // The victory's load, begun first, ends before the defeat's.
    for (const auto result : {BattleResult::Victory, BattleResult::Defeat, BattleResult::Victory})
        Get<IMusicDispatcher>().Reaction(Message::PrepareToEndBattle, Pack(PrepareToEndBattleMessage{.result = result}));
    RunSeconds(1);
    EXPECT_EQ(Heard(), "Victory");
}

using StartUpMusic = GameTest;

// Uses the plain game fixture, without the skip to the hangar, because it needs the start-up
// screen.
TEST_F(StartUpMusic, GivesWayToTheHangarsAtTheFirstClick) {
    Play("wait text \"Click to start\"");
    EXPECT_THAT(ClipsPlaying(), Contains("Loading"));
    Play("click Loader\nwait 2");
    EXPECT_THAT(ClipsPlaying(), Contains("Hangar"));
}

}  // namespace
}  // namespace Orv
