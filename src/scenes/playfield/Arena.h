// The toy that the springs stand in: a floor, a padded wall with lamps on it, and the body below. It is built at the
// board's full size and scaled from there, and takes its outline from whichever board the stage turns out to have.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "playfield/springs/OppositeSprings.h"
#include "scenes/playfield/PlayfieldContent.h"

namespace engine {
class MeshRenderer;
}

class BallMovementStarter;
class FigureThread;
class SpringStageController;

class Arena : public engine::Component {
public:
    engine::Ref<SpringStageController> springStageController;
    // The lamps chase each other in time with the balls.
    engine::Ref<BallMovementStarter> clock;
    // Rides on the wall, to the left and right.
    OppositeSprings specialCouple;

    engine::Ref<engine::MeshRenderer> Floor() const { return floor; }
    void Paint(const Palette& palette) const;

    void OnAttach() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void FollowBoard();
    void TakeShape(const BoardShape& shape);

    engine::Ref<engine::MeshRenderer> floor;
    engine::Ref<engine::MeshRenderer> wall;
    engine::Ref<engine::MeshRenderer> body;
    engine::Ref<FigureThread> thread;
    std::vector<engine::Ref<engine::MeshRenderer>> lamps;
};
