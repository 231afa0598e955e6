// The game time that has passed in this scene, for the offers that open after a stretch of play.
#pragma once

#include "engine/core/Time.h"
#include "template/Singleton.h"

class InitialTimer : public Tolva::Singleton<InitialTimer> {
public:
    float timer = 0;

    void OnUpdate() override { timer += engine::Time::Delta(); }
};
