// What draws the eye to the bonus offer's mini button.
#pragma once

#include "engine/canvas/Animator.h"
#include "engine/canvas/ShineEffect.h"

class BonusStageButtonAnimationController : public engine::Component {
public:
    engine::Ref<engine::ShineEffect> shineEffect;
    engine::Ref<engine::Animator> animator;

    void SetPlaying(bool playing) const {
        animator->SetEnabled(playing);
        shineEffect->SetEnabled(playing);
    }
};
