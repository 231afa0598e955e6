// What a scene says about itself: which stage it is, its neighbours, and the frame settings that it wants.
#pragma once

#include <string>

#include "template/Singleton.h"

class SceneController : public Tolva::Singleton<SceneController> {
public:
    bool hasPreviousScene = false;
    int previousScenePrice = 1000;
    std::string previousScene;
    bool hasNextScene = false;
    int nextScenePrice = 1000;
    std::string nextScene;
    // The key of everything that the save holds by stage.
    int levelIndex = 0;
    int TargetFPS = 60;
    int vSync = 0;
    bool DevelopmentMode = false;
    bool isBonusStage = false;

    static int CurrentStage() { return Instance()->levelIndex; }

    void OnCreate() override;

    // These save the game first. Without a scene name they do nothing.
    void LoadNextScene() const;
    void LoadPreviousScene() const;
    void UpdateGlobalSettings() const;
};
