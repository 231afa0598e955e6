// Counts the current stage's progress points into the save. A stage that is open counts no more.
#pragma once

#include "template/Singleton.h"

class LevelProgressManager : public Tolva::Singleton<LevelProgressManager> {
public:
    engine::Signal<> ProgressChanged;

    float NeededPoint() const;
    float GetPoint() const;
    bool IsStageOpened() const;

    void AddPoint(int point = 1);
    void AddProgression(int amount) { AddPoint(amount); }
    void SetPoint(int point);

    void OnUpdate() override;
};
