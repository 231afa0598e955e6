// Lets a control switch all trails on and off.
#pragma once

#include "playfield/balls/BallsManager.h"

class BallsTrailManager : public engine::Component {
public:
    engine::Ref<BallsManager> ballsManager;

    void EnableTrailActivity() const { ballsManager->SetAllBallsTrailActivity(true); }
    void DisableTrailActivity() const { ballsManager->SetAllBallsTrailActivity(false); }
};
