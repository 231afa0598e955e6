// Turns three balls of one level into one of the next. One merge runs at a time, and from its first moment the save
// holds its outcome.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "template/Singleton.h"

class Ball;
class BallsManager;
class RewardedController;

class BallMergeController : public Tolva::Singleton<BallMergeController> {
public:
    // None in a scene without offers.
    engine::Ref<RewardedController> rewardedController;
    // The colour of the burst, by the level of the balls that merge.
    std::vector<engine::Color> ballsColor;
    engine::Ref<BallsManager> ballsManager;
    // Empty again once they have left the board.
    std::vector<engine::Ref<Ball>> ballsToMerge;
    // Until the new ball has reached its path.
    bool animating = false;
    engine::Signal<> StartMerging;
    // Raised when the balls have met.
    engine::Signal<> StopMerging;
    int mergeCount = 3;

    bool CanMerge() const;
    // Does nothing unless CanMerge. The action runs after the old balls have left, before the new one comes.
    void Merge(bool animate, const engine::Handler<>& endOfMergeAction = {});

private:
    void HoldOffersFor(int newLevel) const;
    void Gather(const engine::Handler<>& endOfMergeAction);
    void MergeBalls(bool animate, const engine::Handler<>& endOfMergeAction);
};
