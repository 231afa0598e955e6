/*
 * Tracks one level object at a time, either found in the scene or made from a template.
 */
#include "template/flow/LevelManager.h"

#include "engine/core/Log.h"

using namespace engine;

void LevelManager::FindLevel() {
    if (!LoadedLevel) {
        LoadedLevel = FindFirst<Level>();
    }
}

const ObjectTemplate* LevelManager::GetLevelByIndex(int index) const {
    if (index < 0 || index >= std::ssize(Levels)) {
        Log::Error("Wrong level index!");
        return nullptr;
    }
    return &Levels[index];
}

void LevelManager::LoadLevelByIndex(int index, bool additive) {
    // Checked before anything is deleted, so a wrong index leaves the present level in place.
    const ObjectTemplate* level = GetLevelByIndex(index);
    if (level == nullptr) {
        return;
    }
    if (!additive) {
        DeleteLoadedLevel();
    }
    // After an additive load only the new level is tracked; DeleteLoadedLevel no longer reaches
    // the earlier one.
    LoadedLevel = Instantiate(*level).GetComponent<Level>();
}

void LevelManager::DeleteLoadedLevel() const {
    if (LoadedLevel) {
        Destroy(LoadedLevel->GetObject());
    }
}
