// Plays a clip. A change to a field is heard from the next frame, and the time scale has no effect on sound.
// A source that is disabled or destroyed falls silent.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;

    // From the start, in place of what `Play` began earlier. Does nothing without a clip.
    void Play();
    // Once, over whatever the source is already playing.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& shot);
    void Stop();
    // Goes by frame time, so it answers the same with or without a sound device or a listener.
    bool IsPlaying() const;

    void OnDisable() override;
};

}  // namespace engine
