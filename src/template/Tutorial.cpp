/*
 * Subscribes on enable and syncs with the save when a load starts: a completed step destroys its
 * object, a started one starts again. Start, progress and completion are written through the save
 * manager; completing a step also starts the steps listed after it.
 */
#include "template/Tutorial.h"

#include "template/events/Events.h"
#include "template/save/SaveManager.h"

using namespace engine;

void Tutorial::OnEnable() {
    Listen(On<GameLoadStarted>(), &Tutorial::LoadDataFromSave);
}

void Tutorial::LoadDataFromSave() {
    const SaveManager& save = *SaveManager::Instance();
    if (save.IsTutorialCompleted(tutorialID)) {
        Destroy(GetObject());
        return;
    }
    // A start set on the component or made before the load survives, even if the save lacks it;
    // StartTutorial then records it.
    isStarted = isStarted || save.IsTutorialStarted(tutorialID);
    progress = save.GetTutorialProgressByID(tutorialID);
    if (isStarted) {
        StartTutorial();
    }
}

void Tutorial::StartTutorial() {
    SaveManager::Instance()->StartTutorial(tutorialID);
    isStarted = true;
}

void Tutorial::IncreaseProgress() {
    // Only the save counts up here; `progress` keeps its loaded value.
    SaveManager::Instance()->IncreaseTutorialProgressByID(tutorialID, 1);
}

void Tutorial::CompleteTutorial() {
    SaveManager::Instance()->CompleteTutorial(tutorialID);
    for (const Ref<Tutorial>& next : StartOnComplete) {
        // A step that was completed in an earlier run is gone.
        if (next) {
            next->StartTutorial();
        }
    }
}
