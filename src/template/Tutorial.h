// One step of a guided tutorial. It keeps its state in the save, and removes its object at the first load after the
// step was completed.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "template/save/TutorialID.h"

class Tutorial : public engine::Component {
public:
    TutorialID tutorialID{};
    std::vector<engine::Ref<Tutorial>> StartOnComplete;
    bool isStarted = false;
    // As it stood at the last load.
    int progress = 0;

    void OnEnable() override;

    virtual void LoadDataFromSave();
    virtual void StartTutorial();
    virtual void IncreaseProgress();
    virtual void CompleteTutorial();
};
