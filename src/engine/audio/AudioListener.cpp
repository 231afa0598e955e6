/*
 * Counts the enabled listeners in the shared mixer, which sends its voices out at zero gain while
 * there are none.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Shared.h"

namespace engine {

void AudioListener::OnEnable() {
    Shared<AudioMixer>().AddListener();
}

void AudioListener::OnDisable() {
    Shared<AudioMixer>().RemoveListener();
}

}  // namespace engine
