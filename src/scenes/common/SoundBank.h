// Every sound of the game. All of them keep to one pentatonic scale, so that any that fall together agree.
// The volume setting drives every source alike, so how loud a sound is beside the others lies in its clip.
#pragma once

#include <vector>

#include "template/audio/Sound.h"

namespace SoundBank {

inline constexpr const char* kButtonClick = "ButtonClick";

// The clips are made on first use and shared from then on.
const std::vector<Tolva::Audio::Sound>& Effects();
const Tolva::Audio::Sound& BonusMusic();

}  // namespace SoundBank
