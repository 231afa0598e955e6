// Plays one of a few named clips, each a function of time. Disabled, it holds its pose.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {

class Animator;

struct AnimationEvent {
    // A share of the clip, above 0 and up to 1.
    float at = 1;
    std::string name;
};

struct AnimationClip {
    // The trigger of this name starts the clip.
    std::string name;
    float duration = 1;
    // Otherwise the clip rests at its end.
    bool loops = false;
    // Poses the animator's object for a share of the clip from 0 to 1.
    std::function<void(Animator&, float)> pose;
    std::vector<AnimationEvent> events;
    // When set, the float parameter that multiplies the clip's pace.
    std::string speedParameter;
};

class Animator final : public Component {
public:
    std::vector<AnimationClip> clips;
    // Whether the first clip starts, without a trigger, whenever the animator is enabled.
    bool playsWhenEnabled = true;
    Signal<std::string_view> EventReached;

    // Starts the clip of that name from its beginning; an unknown name logs a warning.
    void SetTrigger(std::string_view name);
    // A parameter that was never set reads 0.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    void OnEnable() override;
    void OnUpdate() override;

private:
    static constexpr std::size_t kNoClip = -1;

    std::map<std::string, float, std::less<>> parameters;
    std::size_t playing = kNoClip;
    float progress = 0;
};

}  // namespace engine
