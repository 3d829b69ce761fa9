/*
 * Runs engine loops, muffling zones and crew voice lines in a live scene, and judges them by
 * component state and, in places, by the loudness and treble that a listener measures. Tests
 * change the scene or send a message and let time pass where the effect needs it before they look.
 * Comparisons of loudness use a reference taken earlier in the same test, so their steps cannot be
 * reordered. The voice test is one long sequence in which each request depends on what was spoken
 * before it.
 */
#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/audio/audio_low_pass_filter.h"
#include "engine/render/camera.h"
#include "game/combat/hits/shell_hit_event.h"
#include "game/combat/hits/shell_hit_info.h"
#include "game/contracts/effects/effect_kinds.h"
#include "game/contracts/effects/i_voice_manager.h"
#include "game/contracts/messages/sound_request_message.h"
#include "game/contracts/social/battle_chat_buttons.h"
#include "game/contracts/ui_layer/controls.h"
#include "game/contracts/ui_layer/i_input.h"
#include "game/effects/sound/engine/engine_sound.h"
#include "game/effects/sound/voice/voice_manager.h"
#include "game/effects/sound/zones/audio_obstacle_cutoff.h"
#include "game/effects/sound/zones/low_pass_zones.h"
#include "game/foundation/bus/static_container.h"
#include "game/foundation/events/dispatcher.h"
#include "support/listening.h"
#include "support/soldier_fixture.h"

namespace Orv {
namespace {

using namespace Testing;

struct DepotSounds : SoldierTest {
    // Throws when the object and its children hold no engine sound, so a broken setup ends the
    // test here.
    static EngineSound& Engine(SceneObject& object) { return *object.GetComponentsInChildren<EngineSound>().at(0); }
    static float Cutoff(SceneObject& generator) {
        return generator.Find("Hum")->GetComponent<AudioLowPassFilter>()->cutoffFrequency;
    }
    // A source that has stopped may still hold its last clip, so playing is checked first. An
    // empty result means silence.
    std::string SpokenClip() {
        const auto& voice = *Get<IVoiceManager>().GameObject().Find("Voice")->GetComponent<AudioSource>();
        return voice.IsPlaying() && voice.clip ? voice.clip->AssetName() : "";
    }
};

TEST_F(DepotSounds, EngineLoopsFadeAcrossTheirBandsAndTheLastHolds) {
    // Each triple is the start, peak and end of a band. Neighbouring bands overlap, as 0.15 to 0.2
    // does here, so one loop comes in before the other has gone.
    SceneObject& engine = Build(R"({"components": {"EngineSound": {"items": [
        {"rpm": [0, 0.1, 0.2], "clip": "Sounds/GeneratorIdle"},
        {"rpm": [0.15, 0.3, 0.4], "clip": "Sounds/GeneratorLoad"},
        {"rpm": [0.35, 0.45, 0.45], "clip": "Sounds/GeneratorLoad"}]}}})",
                                {0, 0, 4});
    RunFrames(1);
    const EngineSound& sound = Engine(engine);
    struct Case {
        int layer;
        float rpm, volume;
        std::optional<float> pitch;
    };
    // Between start and peak the volume is the share of the way: at 0.21 the second layer gives
    // 0.06 / 0.15 = 0.4. The pitches listed follow 0.95 + 0.05 * volume, hence 0.97 there. Below
    // its start a layer is silent, and past its end it names no pitch. The last layer keeps full
    // volume at 0.6, beyond its band.
    for (const auto& [layer, rpm, volume, pitch] :
         {Case{0, 0.05f, 0.5f, 0.975f}, Case{1, 0.05f, 0, {}}, Case{0, 0.21f, 0.8f, {}}, Case{1, 0.21f, 0.4f, 0.97f},
          Case{1, 0.3f, 1, 1.0f}, Case{2, 0.45f, 1, 1.0f}, Case{2, 0.6f, 1, {}}}) {
        const EngineSound::Layer heard = sound.LayerAt(layer, rpm);
        EXPECT_NEAR(heard.volume, volume, 1e-5f) << layer << " at " << rpm;
        // Whether a pitch exists is checked apart from its value, since the next line is skipped
        // when either is missing.
        EXPECT_EQ(heard.pitch.has_value(), pitch.has_value()) << layer << " at " << rpm;
        if (pitch && heard.pitch) EXPECT_NEAR(*heard.pitch, *pitch, 1e-5f) << layer << " at " << rpm;
    }
}

TEST_F(DepotSounds, AnEngineRisesAtOnceFallsSmoothlyAndEachLoopPlaysAtItsOwnVolume) {
    SceneObject& engine = Build(R"({"components": {"EngineSound": {"items": [
        {"rpm": [0, 0.1, 0.2], "clip": "Sounds/GeneratorIdle"}, {"rpm": [0.15, 0.3, 0.4], "clip": "Sounds/GeneratorLoad"}]}}})",
                                {0, 0, 4});
    RunFrames(1);
    EngineSound& sound = Engine(engine);
    // A value of 0 takes the rpm straight to 0.3, the peak of the last band, and a value of 1
    // pulls it toward 0. Rises apply at once; a fall covers a share of 10 * Delta per call, so
    // with a step of 0.02 s, 0.3 would become 0.24.
    sound.Reaction(Message::SoundRequest, Pack(SoundRequestMessage{.target = EffectTarget::Engine, .value = 0.0f}));
    EXPECT_FLOAT_EQ(sound.RPM(), 0.3f);
    sound.Reaction(Message::SoundRequest, Pack(SoundRequestMessage{.target = EffectTarget::Engine, .value = 1.0f}));
    EXPECT_NEAR(sound.RPM(), 0.3f - 0.3f * 10 * Time::Delta(), 1e-5f);
    // This value would lift the rpm back to 0.3 if the sound took it. The rpm stays lower because
    // the request is meant for another target.
    sound.Reaction(Message::SoundRequest, Pack(SoundRequestMessage{.target = EffectTarget::Movement, .value = 0.0f}));
    EXPECT_LT(sound.RPM(), 0.3f);

    // A rise is immediate, so this gives the fall that follows a known start.
    sound.SetRPM(0.3f);
    sound.SetRPM(0.21f);  // A fall takes a share of the way: nearly none in one frame from 0.3 to 0.21 ... of the range.
    RunFrames(1);
    const auto& sources = sound.AudioSources();
    for (int i = 0; i < 2; ++i) {
        // The expected volume is computed from the rpm actually reached, not from the 0.21 asked
        // for, because the fall is still under way.
        EXPECT_FLOAT_EQ(sources[i]->Source()->volume, std::clamp(sound.LayerAt(i, sound.RPM()).volume, 0.0f, 1.0f)) << i;
        EXPECT_TRUE(sources[i]->IsPlaying());
    }
    EXPECT_LT(sources[0]->Source()->volume, 1);
    sound.Reaction(Message::UnitBattleDestroyed, {});
    EXPECT_FALSE(sources[0]->IsPlaying());
    EXPECT_FALSE(sources[1]->IsPlaying());
}

TEST_F(DepotSounds, TheHumIsDulledBehindAWallAndInsideARoom) {
    // The wall and the room start inactive, so the first measurement is of the open hum, and each
    // is then tried alone.
    SceneObject& place = Build(R"({"children": [
        {"name": "Generator", "base": "Props/Generator", "position": [0, 0, 6]},
        {"name": "Wall", "active": false, "position": [0, 2, 3], "components": {"BoxCollider": {"size": [10, 4, 0.4]}}},
        {"name": "Room", "layer": "SoundsTrigger", "active": false, "components": {
          "BoxCollider": {"size": [30, 20, 30], "isTrigger": true},
          "LowPassFiltersActivator": {"lowPassFilters": ["Generator"]}}}]})",
                               {});
    SceneObject& generator = *place.Find("Generator");
    for (const auto& source : World::Current().FindComponents<AudioSource>()) {
        if (!source->Owner().IsInside(generator)) source->SetEnabled(false);  // Only this hum is heard.
    }
    const Loudness open = Listen(*this, 1);
    EXPECT_EQ(Cutoff(generator), AudioObstacleCutoff::kInitialFrequency);
    EXPECT_GT(open.mean, 0.002f);

    place.Find("Wall")->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Cutoff(generator), 1200);  // A two-second loop changes at once.
    const Loudness walled = Listen(*this, 1);
    EXPECT_LT(walled.treble, open.treble * 0.8f);

    // The wall goes before the room comes; otherwise the dull sound measured next could be the
    // wall's doing.
    place.Find("Wall")->SetActive(false);
    place.Find("Room")->SetActive(true);
    // Zones are noticed only as the scene runs, so some time must pass after the switch.
    RunSeconds(0.1f);
    EXPECT_TRUE(generator.GetComponent<AudioLowPassFilter>()->IsSwitchedOn());
    const Loudness inside = Listen(*this, 1);
    EXPECT_LT(inside.treble, open.treble * 0.8f);

    place.Find("Room")->SetActive(false);
    RunSeconds(0.1f);
    EXPECT_FALSE(generator.GetComponent<AudioLowPassFilter>()->IsSwitchedOn());
}

TEST_F(DepotSounds, TheCameraMeetsOnlySoundZonesAndLeavingOneSwitchesItsFiltersOff) {
    SceneObject& place = Build(R"({"children": [
        {"name": "Muffled", "components": {"AudioLowPassFilter": {"enabled": false}}},
        {"name": "Porch", "active": false, "components": {"BoxCollider": {"size": [30, 20, 30], "isTrigger": true}}},
        {"name": "Room", "layer": "SoundsTrigger", "active": false, "components": {
          "BoxCollider": {"size": [30, 20, 30], "isTrigger": true},
          "LowPassFiltersActivator": {"lowPassFilters": ["Muffled"]}}}]})",
                               {});
    const auto* filter = place.Find("Muffled")->GetComponent<AudioLowPassFilter>();
    const auto* checker = Camera::Main()->Owner().GetComponentsInChildren<TriggerZoneCameraChecker>().at(0).Get();
    place.Find("Room")->SetActive(true);
    RunSeconds(0.1f);
    EXPECT_TRUE(filter->IsSwitchedOn());
    EXPECT_LT(filter->Treble(), 0.75f);
    place.Find("Porch")->SetActive(true);
    RunSeconds(0.1f);
    // Meeting the porch must not displace the room as the current zone.
    EXPECT_EQ(checker->CurrentActivator(), place.Find("Room")->GetComponent<LowPassFiltersActivator>());
    // Switching the zone off counts as leaving it, though the camera has not moved. The porch is
    // still active, so a null activator also shows that it was not taken up instead.
    place.Find("Room")->SetActive(false);
    RunSeconds(0.1f);
    EXPECT_FALSE(filter->IsSwitchedOn());
    EXPECT_EQ(checker->CurrentActivator(), nullptr);
}

TEST_F(DepotSounds, AVoiceLineGrantsItsTriesByItsCycle) {
    struct Case {
        int limit;
        std::vector<bool> granted;
    };
    // Limits of 0 and 2 grant every try listed. With 3, the second try in each group of three is
    // refused: calls 2 and 5 of the seven.
    for (const auto& [limit, granted] : {Case{0, {true, true, true}}, Case{2, {true, true, true, true}},
                                         Case{3, {true, false, true, true, false, true, true}}}) {
        const Json source =
            *Json::Parse(fmt::format(R"({{"variants": [{{"resource": "Roger", "mixer": "Speech"}}], "triesLimit": {}}})", limit));
        // A new clip for each case, because asking changes the clip's count and the cases must not
        // share it.
        auto clip = Field(source, {World::Current().GetResources(), [] { return "test"; }, {}}).As<VoiceClip>();
        // Sized beforehand, since std::generate only fills elements that exist.
        std::vector<bool> heard(granted.size());
        std::generate(heard.begin(), heard.end(), [&] { return clip.CheckPlaybackAvailability(); });
        EXPECT_EQ(heard, granted) << limit;
    }
}

TEST_F(DepotSounds, TheCrewSpeaksWhenHitWhenItHitsAndOnChatButNotAtTheEnd) {
    // Before `::`, name lookup ignores functions, so the fixture's own Engine() does not hide this
    // qualified name.
    ASSERT_NE(Engine::Container::Active().TryGet<IVoiceManager>(), nullptr);
    ShellHitInfo hit{.victimId = Me().PlayerID(), .damage = 10};
    Dispatcher::Send(EventId::ShellHit, ShellHitEvent{.hit = hit});
    RunFrames(2);
    EXPECT_THAT(SpokenClip(), testing::StartsWith("WeAreHit"));
    EXPECT_GT(Listen(*this, 0.3f).peak, 0.01f);

    // A lesser line waits for the one that plays; a hit again within its cool-down is refused.
    const ShellHitInfo landed{.victimId = Me().PlayerID(), .attackerId = Me().PlayerID()};
    Dispatcher::Send(EventId::UnitTakesDamage, ShellHitEvent{.hit = landed});
    EXPECT_THAT(SpokenClip(), testing::StartsWith("WeAreHit"));
    // Long enough for the first line to end, so the silence below comes from the cool-down and not
    // from a busy voice.
    RunSeconds(1);
    Dispatcher::Send(EventId::ShellHit, ShellHitEvent{.hit = hit});
    RunFrames(2);
    EXPECT_EQ(SpokenClip(), "");
    // The same event that went unheard while the first line played is now spoken, as nothing else
    // is playing.
    Dispatcher::Send(EventId::UnitTakesDamage, ShellHitEvent{.hit = landed});
    RunFrames(2);
    EXPECT_EQ(SpokenClip(), "TargetHit");

    const auto& voice = *Get<IVoiceManager>().GameObject().Find("Voice")->GetComponent<AudioSource>();
    Get<IInput>().Event(Message::ChatMessage,
                        Pack(BattleChatVoiceCue{.key = ButtonKey::BattleChat, .voice = VoiceEventKey::ChatCommandBattle}));
    RunFrames(2);
    EXPECT_EQ(SpokenClip(), "Roger");
    EXPECT_EQ(voice.output.group, "Speech");

    // The end of the battle and a shell's miss are asked for on the global container, which the crew does not pass on.
    RunSeconds(3);
    // The chat line must have ended, or the loop below would find it and fail for the wrong
    // reason.
    ASSERT_EQ(SpokenClip(), "");
    for (const VoiceEventKey key : {VoiceEventKey::Victory, VoiceEventKey::Defeat, VoiceEventKey::MissedShot}) {
        StaticContainer::Instance().Event(Message::VoiceRequest, {key});
        RunFrames(2);
        EXPECT_EQ(SpokenClip(), "") << EnumName(key);
    }
}

}  // namespace
}  // namespace Orv
