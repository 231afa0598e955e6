/*
 * The tests play sounds by name through the template's `AudioManager` and look at the result in
 * `Player`, the other class of that name, which holds the sounds with their sources and play
 * counts. Muting is seen at the scene's listener instead. The last test plays nothing and measures
 * the samples of the clips.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "scenes/common/SoundBank.h"
#include "template/TemplateTest.h"
#include "template/audio/AudioManager.h"
#include "template/audio/player/AudioManager.h"

using namespace engine;
using Player = Tolva::Audio::AudioManager;
using Tolva::Audio::Sound;

namespace {

class SoundsTest : public TemplateTest {
protected:
    SoundsTest() {
        BuildTemplateManagers(SceneObject::Create("Managers"), {.isBonusStage = true});
        Wait(0.5f);
    }

    static const AudioManager& Audio() { return *AudioManager::Instance(); }
    static const Sound& Named(std::string_view name) { return *FindFirst<Player>()->GetSoundWithName(name); }
    static bool IsHeard() { return FindFirst<AudioListener>()->IsEnabled(); }
};

TEST_F(SoundsTest, APlayingSoundStartsAgainOnlyWhenRefreshed) {
    Audio().PlaySound("Merge", false);
    Frame();
    Audio().PlaySound("Merge", false);
    // The second call had no refresh, so the running sound was left alone. The third has it and
    // starts the sound again.
    EXPECT_EQ(Named("Merge").timesPlayed, 1);
    Audio().PlaySound("Merge", true);
    EXPECT_EQ(Named("Merge").timesPlayed, 2);
    Audio().StopSound("Merge");
    EXPECT_FALSE(Named("Merge").source->IsPlaying());
}

TEST_F(SoundsTest, AFullBoardOfSpringsPlaysAFewNotesASecond) {
    for (int frame = 0; frame < 60; ++frame) {
        for (int spring = 0; spring < 64; ++spring) {
            // Refresh is on, so a sound that is still playing does not hold these 3840 requests
            // back. Only a limit on the rate can bring them down to between 4 and 8.
            Audio().PlaySound("SecondSpring", true);
        }
        Frame();
    }
    EXPECT_THAT(Named("SecondSpring").timesPlayed, testing::AllOf(testing::Ge(4), testing::Le(8)));
}

TEST_F(SoundsTest, ClosingAnOfferDoesNotLiftThePlayersMuteAndMusicPlaysOnUnheard) {
    Audio().SetAdditionalMute(true);
    Audio().PlaySound("Merge", true);
    EXPECT_FALSE(IsHeard());
    Audio().Mute(true);
    // Two mutes are kept apart, and the listener is enabled only when both are off. Lifting the
    // offer's mute therefore leaves the player's own in force.
    Audio().SetAdditionalMute(false);
    Audio().PlaySound("Merge", true);
    // Unlike Merge, which is dropped while muted, this music starts unheard and is still playing
    // after the mute is lifted.
    Audio().PlaySound("BonusStage", false, false);
    EXPECT_FALSE(IsHeard());
    EXPECT_EQ(Named("Merge").timesPlayed, 0);

    Audio().Mute(false);
    Wait(10);
    EXPECT_TRUE(IsHeard() && Named("BonusStage").source->IsPlaying());
}

TEST_F(SoundsTest, AnUnloadedSoundIsReportedAndAnUnknownOneIgnored) {
    auto& player = Add<Player>();
    // This entry has a name but no clip, which earns a warning. A name that is not in the list
    // passes silently.
    player.Sounds = {{.name = "Late"}};
    player.PlaySound("Late", false, true);
    player.PlaySound("Unknown", false, true);
    EXPECT_THAT(log.warnings, testing::ElementsAre("Can't play. Sound (Late) is not loaded!"));
}

TEST_F(SoundsTest, EveryClipIsAudibleSoftAndFreeOfClicks) {
    for (const char* name :
         {"Merge", "PatternChanged", "LevelUp", "SecondSpring", "BonusStage", "footstep", SoundBank::kButtonClick}) {
        // Named dereferences the lookup, so an unknown name has to end the test here.
        ASSERT_NE(FindFirst<Player>()->GetSoundWithName(name), nullptr) << name;
        const Sound& sound = Named(name);
        // A sound has either one clip or a phrase of several, and both are walked in the same way.
        for (const auto& clip : sound.clip ? std::vector{sound.clip} : sound.phrase) {
            float peak = 0;
            float steepest = 0;
            // Begins with the last sample, so the jump from the end back to the start counts as a
            // step too.
            float previous = clip->samples.back();
            for (const float sample : clip->samples) {
                peak = std::max(peak, std::abs(sample));
                // std::exchange hands back the earlier sample while storing the current one for
                // the next round.
                steepest = std::max(steepest, std::abs(sample - std::exchange(previous, sample)));
            }
            EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.1f), testing::Lt(0.5f))) << name;
            // The limit follows the loudness: with a peak of 0.4, neighbouring samples must differ
            // by less than 0.1.
            EXPECT_LT(steepest, peak / 4) << name;
        }
    }
}

}  // namespace
