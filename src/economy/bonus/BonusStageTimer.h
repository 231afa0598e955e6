// Opens the bonus offer once after a standby time of play, whatever the manager has scheduled, and then rests until it
// is started again. It shares its object with a sorting element, and waits while another panel is open.
#pragma once

#include "template/Singleton.h"

class SortingElement;

class BonusStageTimer : public Tolva::Singleton<BonusStageTimer> {
public:
    float timer = 0;
    bool showBonus = false;

    static float NeededTime();
    engine::Ref<::SortingElement> SortingElement() const { return sortingElement; }

    // Starts it, unless this is a bonus stage.
    void CheckTimer();
    // Also marks its sorting element closed.
    void StartTimer();
    void StartCounter() { showBonus = true; }
    void StopCounter() { showBonus = false; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    engine::Ref<::SortingElement> sortingElement;
};
