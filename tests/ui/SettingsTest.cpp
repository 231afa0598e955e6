/*
 * The settings panel is worked as a player would, and its effects are read from the listener, the
 * vibration count, the widgets and the events sent. The tests cover what outlives a restart or a
 * crash, how the volume slider and the sound switch act on each other, and a panel reopened while
 * it closes. The panel has to be open before a test slides the volume or taps a switch.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Slider.h"
#include "ui/PanelTest.h"
#include "ui/settings/OnOffButton.h"
#include "ui/settings/SettingsSaveManager.h"
#include "ui/settings/VolumeButtonManager.h"

using namespace engine;

namespace {

class SettingsTest : public PanelTest {
protected:
    void Open() { Play("tap SettingsButton\nwait 0.4"); }
    bool IsHeard() { return Find<AudioListener>().IsEnabled(); }

    // Drags from the middle of the handle's parent to the given share of its width. The share is
    // not clamped: -0.2 ends a fifth of the width to the left of the run.
    void SlideVolumeTo(float share) {
        const Slider& slider = *Find<VolumeButtonManager>().volumeSlider;
        const Rect run = RectTransform::Of(*slider.handle->GetObject().Parent()).ScreenRect();
        Game().Drag(run.Center(), {LerpUnclamped(run.min.x, run.max.x, share), run.Center().y}, 0.1);
    }

    // Counts only what this tap adds, so earlier vibrations do not matter.
    int VibrationsOfATap() {
        const int before = Game().System().vibrations;
        Play("tap PlayArea");
        return Game().System().vibrations - before;
    }
};

TEST_F(SettingsTest, SoundVolumeAndVibrationHoldAcrossARestart) {
    EXPECT_TRUE(IsHeard());
    EXPECT_EQ(VibrationsOfATap(), 1);
    Open();
    SlideVolumeTo(0.755f);
    Play("tap SoundSwitch\ntap VibrationSwitch\ntap SettingsClose\nwait 0.4\nrestart\nwait 0.4");

    EXPECT_FALSE(IsHeard());
    EXPECT_EQ(VibrationsOfATap(), 0);
    // The drag ends on a whole event value only after rounding down: 0.755 is reported as 75
    // below, while the restored volume is still 0.755.
    EXPECT_NEAR(Find<VolumeButtonManager>().volume, 0.755f, 1e-3);
    EXPECT_LT(Find<AudioSource>().volume, 0.76f);
    for (const Ref<OnOffButton>& state : FindAll<OnOffButton>()) {
        EXPECT_EQ(state->slider->Value(), 0) << state->Describe();
    }
    // Once each: loading tells the analytics nothing.
    for (const char* event : {"Clicked", "Shown", "Sound:VolumeValue75", "Sound:MuteON", "Vibration:OFF", "Close"}) {
        EXPECT_EQ(Sent(std::string("UI:Settings:") + event), 1) << event;
    }

    Open();
    Play("tap SoundSwitch");
    EXPECT_TRUE(IsHeard());
    EXPECT_EQ(Sent("UI:Settings:Sound:MuteOFF"), 1);
}

TEST_F(SettingsTest, AVolumeOfNothingSwitchesTheSoundOffAndAnyOtherOn) {
    Open();
    // Ends beyond the left end of the run, which has to count as a volume of exactly 0.
    SlideVolumeTo(-0.2f);
    EXPECT_FALSE(IsHeard());
    EXPECT_FALSE(Find<VolumeButtonManager>().onOffButton->on);
    EXPECT_EQ(Sent("UI:Settings:Sound:VolumeValue0"), 1);
    SlideVolumeTo(0.3f);
    EXPECT_TRUE(IsHeard());
    EXPECT_EQ(log.Count("UI:Settings:Sound:Mute"), 0);
}

TEST_F(SettingsTest, ASaveMadeBeforeTheSettingsStartedResetsNothing) {
    Save().gameSave.vibrate = false;
    Save().Write();
    // The change was written to the save just before, so it has to be there after the crash.
    Game().Crash();
    Game().Start();
    EXPECT_EQ(VibrationsOfATap(), 0);

    SceneObject& early = SceneObject::Create("Early");
    // The object is inactive before it gets its components, so they have not started when the
    // record is asked for its data. It must then give the full volume of 1.
    early.SetActive(false);
    auto& record = early.AddComponent<SettingsSaveManager>();
    record.volumeButtonManager = early.AddComponent<VolumeButtonManager>();
    EXPECT_EQ(record.GenerateSaveData().Get<float>("volume"), 1);
}

TEST_F(SettingsTest, APanelReopenedOnItsWayOutStays) {
    Open();
    Play("tap SettingsClose");
    EXPECT_FALSE(Game().CanTap("SettingsClose"));
    // The button is tapped while the panel is still closing. After a second the panel must still
    // be there, or its close button could not be tapped.
    Play("tap SettingsButton\nwait 1\ntap SettingsClose\nwait 1");
    EXPECT_FALSE(Game().Shows("SETTINGS"));
    EXPECT_TRUE(Game().CanTap("PlayArea"));
}

}  // namespace
