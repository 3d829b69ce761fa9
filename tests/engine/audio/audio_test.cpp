/*
 * These tests play a sine tone through a loopback device and measure the samples that would reach
 * each ear. Pitch, side, distance and mixer volume are all read from that signal. The last test
 * opens no device and checks that playback still keeps time.
 */
#include "engine/audio/audio.h"

#include "support/engine_world.h"

namespace Engine {
namespace {

class Sound : public Testing::WorldTest {
protected:
    Sound() {
        source =
            Make(R"({"components": {"AudioSource": {"group": "Music", "spatialBlend": 1, "minDistance": 2, "maxDistance": 200,
            "clip": {"seconds": 1, "layers": [{"wave": "Sine", "notes": "A5", "step": 1, "hold": 1}]}}}})")
                .GetComponent<AudioSource>();
    }

    // Runs as the initialiser of `audio`, after the world exists and before the constructor's body
    // makes an AudioSource. The class must be registered by then.
    Audio& StartAudio() {
        RegisterAudio(world);
        return world.Get<Audio>();
    }

    /// The loudest sample of each ear, once a change has settled.
    Vec2 Hear() {
        // The frame passes the changed position or volume on to the device. The first 0.05 s are
        // thrown away as the transition, and the next 0.1 s stay in `heard` for tests that look at
        // the wave itself.
        RunFrames(1);
        audio.Device()->Listen(0.05f);
        heard = audio.Device()->Listen(0.1f);
        Vec2 peak(0);
        // The samples alternate between the ears: even ones are the left, in x, and odd ones the
        // right, in y.
        for (std::size_t i = 0; i < heard.size(); ++i) peak[i % 2] = std::max(peak[i % 2], std::abs(heard[i]));
        return peak;
    }

    Audio& audio = StartAudio();
    Handle<AudioSource> source;
    std::vector<float> heard;
};

TEST_F(Sound, IsHeardAtItsPitchFromItsSideAndFadesWithDistanceAndTheMixer) {
    audio.Open(AudioDevice::Kind::Loopback);
    ASSERT_NE(audio.Device(), nullptr);
    source->Owner().SetPosition({2, 0, 0});
    source->Play();
    const Vec2 near = Hear();
    EXPECT_GT(near.y, 0.05f);
    EXPECT_LT(near.x, near.y / 2);

    // Counts the rising zero crossings in the right ear, hence the start at an odd index and the
    // step of 2. A5 is 880 Hz, so 0.1 s holds 88 cycles, give or take one cut off at the edges.
    int cycles = 0;
    for (std::size_t i = 3; i < heard.size(); i += 2) cycles += heard[i - 2] < 0 && heard[i] >= 0;
    EXPECT_NEAR(cycles, 88, 1);

    source->Owner().SetPosition({8, 0, 0});
    // Loudness falls as minDistance over distance: 2 / 8 = 0.25.
    EXPECT_NEAR(Hear().y / near.y, 0.25f, 0.02f);
    audio.Mixer().SetParameter("MasterVolume", -20);
    // -20 dB is a tenth of the amplitude, on top of the quarter from the distance: 0.025.
    EXPECT_NEAR(Hear().y / near.y, 0.025f, 0.003f);
    source->Owner().SetActive(false);
    EXPECT_LT(Hear().y, 1e-4f);
}

TEST_F(Sound, PlaysByTheClockWithoutADevice) {
    // At double pitch the clip of 1 s lasts 0.5 s. At 60 frames a second 28 frames are 0.47 s,
    // just before the end, and 32 are 0.53 s, just after it.
    source->pitch = 2;
    source->Play();
    RunFrames(28);
    EXPECT_TRUE(source->IsPlaying());
    RunFrames(4);
    EXPECT_FALSE(source->IsPlaying());
    source->loop = true;
    source->Play();
    // 100 frames are more than three rounds of the clip, so a source that did not loop would have
    // stopped.
    RunFrames(100);
    EXPECT_TRUE(source->IsPlaying());
}

}  // namespace
}  // namespace Engine
