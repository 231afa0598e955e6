// Sources and listeners, heard through the real mixer.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "platform/audio/OpenAlAudio.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Samples within this distance of zero count as silence, since a mix is rarely exactly zero.
constexpr float kSilence = 1e-3f;

// Builds a sine wave of full amplitude in memory. At 400 hertz, a quarter of a second holds 100
// cycles.
std::shared_ptr<AudioClip> Tone(float hertz, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    for (int i = 0; i < SaturateToInt(seconds * clip->sampleRate); ++i) {
        clip->samples.push_back(std::sin(2 * kPi * hertz * i / clip->sampleRate));
    }
    return clip;
}

// The projection finds the sample furthest from zero but returns it with its sign, which the outer
// abs removes. The mix must not be empty.
float Peak(const std::vector<float>& mix) {
    return std::abs(std::ranges::max(mix, {}, [](float sample) { return std::abs(sample); }));
}

// Counts each rise from clearly below zero, which happens once in a cycle. The margin keeps tiny
// wobbles around zero from counting.
int Cycles(const std::vector<float>& mix) {
    int cycles = 0;
    for (std::size_t i = 1; i < mix.size(); ++i) {
        cycles += mix[i - 1] < -kSilence && mix[i] >= -kSilence ? 1 : 0;
    }
    return cycles;
}

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        // The loopback device may be unavailable, and nothing after this line works without it.
        ASSERT_TRUE(speakers);
        // Set before Restart so that the engine starts on this device; the listener is added
        // afterwards to belong to the new start.
        devices.audio = speakers;
        Restart();
        listener = Add<AudioListener>();
    }

    static AudioSource& Playing(std::shared_ptr<const AudioClip> clip) {
        auto& source = Add<AudioSource>();
        source.clip = std::move(clip);
        source.Play();
        return source;
    }

    // A quarter of a second, once the changes so far have faded in.
    std::vector<float> Hear() {
        Frame(0.1f);
        // This stretch is thrown away, as the volume may still be changing in it.
        speakers->Render(0.1f);
        return speakers->Render(0.25f);
    }

    std::shared_ptr<platform::OpenAlAudio> speakers = platform::OpenAlAudio::OpenLoopback();
    Ref<AudioListener> listener;
};

// Doubling the pitch turns 100 cycles in a quarter of a second into 200, and halving the volume
// halves the peak.
TEST_F(AudioTest, VolumeAndPitchFollowTheSource) {
    AudioSource& source = Playing(Tone(400, 4));
    source.volume = 0.5f;
    const auto plain = Hear();
    source.volume = 0.25f;
    source.pitch = 2;
    const auto changed = Hear();
    EXPECT_NEAR(Cycles(plain), 100, 2);
    EXPECT_NEAR(Cycles(changed), 200, 2);
    EXPECT_NEAR(Peak(changed) / Peak(plain), 0.5f, 0.02f);
}

TEST_F(AudioTest, MusicPlaysOnUnheardWithoutAListenerAndEndsWithItsSource) {
    // The clip is far shorter than one call of Hear, so sound after the silent stretches proves
    // that the loop went on meanwhile.
    AudioSource& music = Playing(Tone(400, 0.05f));
    music.loop = true;
    listener->SetEnabled(false);
    EXPECT_LT(Peak(Hear()), kSilence);
    listener->SetEnabled(true);
    EXPECT_GT(Peak(Hear()), 0.3f);
    music.mute = true;
    EXPECT_LT(Peak(Hear()), kSilence);
    music.mute = false;
    Destroy(music.GetObject());
    EXPECT_LT(Peak(Hear()), kSilence);
}

TEST_F(AudioTest, ASoundLastsItsLengthOverItsPitchWhateverTheTimeScale) {
    // Game time stands still, but one second at pitch 2 still ends after half a second of real
    // time: playing at 0.45, over at 0.55.
    Time::SetScale(0);
    AudioSource& source = Playing(Tone(400, 1));
    source.pitch = 2;
    Wait(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, SixtyFourSoundsAtOnceNeitherClipNorCutOffTheMusic) {
    AudioSource& music = Playing(Tone(200, 1));
    music.loop = true;
    Wait(0.5f);
    const auto same = Tone(440, 1);
    // Half of the sounds share one clip and half bring their own, so both ways of loading the
    // mixer are covered. Being equal tones, they add up far beyond full volume unless the mix is
    // turned down.
    for (int spring = 0; spring < 64; ++spring) {
        Playing(spring % 2 == 0 ? same : Tone(440, 1));
    }
    Frame();
    const auto mix = speakers->Render(0.5f);
    // The music began before the 64 sounds and must not lose its place to them.
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_GT(Peak(mix), 0.3f);
    EXPECT_LT(Peak(mix), 1.001f);
    // A wave that is cut off, not turned down, stays at the ceiling for much of each cycle.
    EXPECT_LT(std::ranges::count_if(mix, [](float sample) { return std::abs(sample) > 0.999f; }), std::ssize(mix) / 20);
}

}  // namespace
