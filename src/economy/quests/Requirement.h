// One condition of a quest. It outlives the scenes, and keeps its progress in the save under its quest's id.
#pragma once

#include "engine/core/Signal.h"

class Quest;

class Requirement : public engine::Object {
public:
    // Set whenever a quest starts or checks it.
    engine::Ref<::Quest> Quest;
    // Raised after the progress has changed.
    engine::Signal<> ProgressAction;
    // The part of the target that earlier quests have covered; a progress bar starts there.
    int previousNeededProgress = 0;
    int neededProgress = 1;

    bool IsComplete() const { return Progress() >= neededProgress; }

    virtual int Progress() const;
    virtual void IncreaseProgress();
    virtual void CheckProgress();
    // Begins to listen. It is called again in every scene, and no event is ever counted twice.
    virtual void Start() = 0;
    // Stops listening.
    virtual void Completed() = 0;
    // The quest has just paid, and its successor has not started yet.
    virtual void RewardClaimed() {}

protected:
    void Record(int progress);
};
