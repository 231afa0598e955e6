#pragma once

#include <string>
#include <vector>

namespace engine {

// One channel of sound, with samples from -1 to 1. Sources share it as a `std::shared_ptr<const AudioClip>`.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    float Seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
};

}  // namespace engine
