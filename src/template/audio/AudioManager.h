// The game's way to its sounds. It forwards to the studio's audio player, which sits on the same scene object.
#pragma once

#include <string_view>

#include "template/Singleton.h"

namespace Tolva::Audio {
class AudioManager;
}

namespace Tolva::Template {

class AudioManager : public Singleton<AudioManager> {
public:
    void OnCreate() override;

    // A sound that is still playing starts again only with `refresh`. Without `canMute` it plays while muted, unheard.
    void PlaySound(std::string_view name, bool refresh, bool canMute = true) const;
    void StopSound(std::string_view name) const;
    void SetSoundAll(float volume) const;

    // The player's setting.
    void Mute(bool muted) const;
    bool isMuted() const;
    // Silence for as long as an offer is open; lifting it leaves the player's setting in force.
    void SetAdditionalMute(bool muted) const;

private:
    engine::Ref<Audio::AudioManager> audioManager;
};

}  // namespace Tolva::Template

using Tolva::Template::AudioManager;
