// Looks after one ball's trail, and starts it afresh whenever the ball may jump, so that no streak crosses the board.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class TrailRenderer;
}

class BallTrailManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> trailParent;
    // Optional. Its object lies below `trailParent`.
    engine::Ref<engine::TrailRenderer> trailRenderer;

    void EnableTrail() const { trailParent->SetActive(true); }
    void DisableTrail() const { trailParent->SetActive(false); }
    void ClearTrail() const;
    void SetEmitting(bool emitting) const;
    void CloseAndOpenTrail();

    void OnEnable() override;

private:
    engine::Routine Restart(float delay);
};
