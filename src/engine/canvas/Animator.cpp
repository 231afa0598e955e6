/*
 * A trigger picks the clip, and each update moves its progress, poses the object and then raises
 * the events that were passed. Progress is a share of the clip, so a change of pace never makes
 * the pose jump.
 */
#include "engine/canvas/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::SetTrigger(std::string_view name) {
    const auto clip = std::ranges::find(clips, name, &AnimationClip::name);
    if (clip == clips.end()) {
        Log::Warning("{} has no clip named \"{}\".", Describe(), name);
        return;
    }
    playing = static_cast<std::size_t>(clip - clips.begin());
    progress = 0;
}

float Animator::GetFloat(std::string_view name) const {
    const auto parameter = parameters.find(name);
    return parameter != parameters.end() ? parameter->second : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const auto parameter = parameters.find(name); parameter != parameters.end()) {
        parameter->second = value;
    } else {
        parameters.emplace(name, value);
    }
}

void Animator::OnEnable() {
    if (playsWhenEnabled) {
        playing = 0;
        progress = 0;
    }
}

void Animator::OnUpdate() {
    // Covers both kNoClip, the largest value of its type, and an empty clip list after OnEnable
    // chose clip 0.
    if (playing >= clips.size()) {
        return;
    }
    const AnimationClip& clip = clips[playing];
    const float pace = clip.speedParameter.empty() ? 1 : std::max(0.0f, GetFloat(clip.speedParameter));
    const float from = progress;
    const float to = clip.duration > 0 ? from + pace * Time::Delta() / clip.duration : 1;
    progress = clip.loops ? to - std::floor(to) : std::min(to, 1.0f);
    if (!clip.loops && to >= 1) {
        // Cleared before the pose and the events run, so a handler that triggers another clip is
        // not overruled.
        playing = kNoClip;
    }
    if (clip.pose) {
        clip.pose(*this, progress);
    }
    for (const AnimationEvent& event : clip.events) {
        // In a loop, an event already behind counts for the next round. Going from 0.9 to 1.1, an
        // event at 0.05 becomes 1.05 and is raised.
        const float next = clip.loops && event.at <= from ? event.at + 1 : event.at;
        if (from < next && next <= to) {
            EventReached(event.name);
        }
    }
}

}  // namespace engine
