// Which set of looks all balls wear. The choice is kept in the save.
#pragma once

#include "template/Singleton.h"

class BallsVisualManager : public Tolva::Singleton<BallsVisualManager> {
public:
    int CurrentVisualIndex() const;
    void SetCurrentVisualIndex(int visualIndex);

    // Selects a set and tells everything that shows a ball.
    void ChangeVisual(int visualIndex);
    void ChangeVisualInitially() { ChangeVisual(CurrentVisualIndex()); }

    void OnEnable() override;
    void OnStart() override { ChangeVisualInitially(); }
};
