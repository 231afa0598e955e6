// The studio's audio player: a list of named sounds, each with a source of its own on this object.
// It mutes by switching off the listeners that the scene had at its creation. An unknown name is ignored.
// The game goes through Tolva::Template::AudioManager.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "template/audio/Sound.h"

namespace engine {
class AudioListener;
}

namespace Tolva::Audio {

class AudioManager : public engine::Component {
public:
    bool AutoLoadSounds = true;
    std::vector<Sound> Sounds;
    // The player's setting.
    bool mute = false;
    // Set while an offer is open.
    bool additionalMute = false;

    void OnCreate() override;
    void OnStart() override { EnableListeners(!mute); }

    // With `refresh`, loaded sounds get new sources.
    void LoadSounds(bool refresh);
    void LoadSound(Sound& sound);
    // Null when there is none.
    Sound* GetSoundWithName(std::string_view name);

    // A sound that is still playing starts again only with `refresh`. Without `canMute` it plays while muted, unheard.
    void PlaySound(std::string_view name, bool refresh, bool canMute);
    void StopSound(std::string_view name);

    void SetMute(bool muted);
    void SetAdditionalMute(bool muted);
    void EnableListeners(bool enable) const;

    void SetSoundAll(float volume) const;
    static void SetSoundVolume(const Sound& sound, float volume) { sound.SetVolume(volume); }
    void SetSoundVolume(std::string_view name, float volume);
    static void ChangePitch(const Sound& sound, float pitch);

private:
    bool isSoundsLoaded = false;
    std::vector<engine::Ref<engine::AudioListener>> listeners;
};

}  // namespace Tolva::Audio
