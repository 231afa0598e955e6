// Moves between stages, saving first, and unlocks the next one when this one's progress is complete.
#pragma once

#include "engine/core/Component.h"

class LoadLevelButtonManager;

enum class LoadingSceneType { Next, Previous };

class LoadSceneButtonsManager : public engine::Component {
public:
    engine::Ref<LoadLevelButtonManager> nextScenePanel;
    engine::Ref<LoadLevelButtonManager> previousScenePanel;

    // A stage that is still locked costs its price, and is not entered without it.
    void LoadNextScene();
    void LoadPreviousScene();
    void LoadScene(LoadingSceneType type) const;

    void CheckScene();
    void AchieveNextLevel();
    void ActivateNextScenePanel(bool active) const;
    void ActivatePreviousScenePanel(bool active) const;

    void OnEnable() override;
};
