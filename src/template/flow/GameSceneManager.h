// The scene controller of a stage. It reports the stage on which a new game begins.
#pragma once

#include "template/flow/SceneController.h"

class GameSceneManager : public SceneController {
public:
    void OnEnable() override;
};
