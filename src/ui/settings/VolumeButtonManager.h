// Keeps the sound switch, the volume slider and what is heard in step. It must stay active while its panel is hidden.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Slider;
}
namespace Tolva::Template {
class AudioManager;
}

class OnOffButton;

class VolumeButtonManager : public engine::Component {
public:
    engine::Ref<Tolva::Template::AudioManager> audioManager;
    // On means that sound is heard.
    engine::Ref<OnOffButton> onOffButton;
    engine::Ref<engine::Slider> volumeSlider;
    bool mute = false;
    // Full from the first, so that a save made before the start does not silence the next game.
    float volume = 1;

    // Tells the analytics nothing.
    void SetVolume(float newVolume, bool newMute);
    // Takes the volume from the slider.
    void ChangeVolume();
    void Mute(bool newMute);
    // A slider that is let go at 0 switches the sound off, and anywhere else on.
    void CheckVolumeWhenPointUp();
    void SetButtonMute(bool switched, bool sentAnalytic);

    void OnEnable() override;
    void OnStart() override;

private:
    bool _volumeSet = false;
};
