// Dresses one ball in the selected set: when it comes out of its pool, and whenever the selection changes.
#pragma once

#include <memory>

#include "playfield/looks/BallVisualSet.h"

class BallVisualManager : public engine::Component {
public:
    // The model worn now. Its successor takes over its place and size.
    engine::Ref<engine::SceneObject> meshObject;
    std::shared_ptr<const BallVisualSet> ballVisuals;

    // An index without a look leaves the ball as it is.
    void SetVisual(int index);

    void OnEnable() override;
};
