// Motion that goes on for as long as its object is shown.
#pragma once

#include "engine/canvas/Animator.h"
#include "scenes/kit/Kit.h"

namespace Kit {

// `pose` gets the share of the lap that has passed, from 0 to 1.
inline void Loop(Parent moved, float seconds, std::function<void(engine::Animator&, float)> pose) {
    moved.object.AddComponent<engine::Animator>().clips = {
        {.duration = seconds, .loops = true, .pose = std::move(pose)}};
}

}  // namespace Kit
