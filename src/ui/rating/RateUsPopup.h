// Asks for a rating once in the life of a save, after enough play, and then destroys its own object. The time counts
// only while pop-ups are allowed.
#pragma once

#include "template/Singleton.h"

class SortingElement;
struct RateUsWaitInfo;

class RateUsPopup : public Tolva::Singleton<RateUsPopup> {
public:
    // Neither this nor the panel may lie on or below the prompt's own object.
    engine::Ref<SortingElement> sortingElement;
    bool used = false;
    const RateUsWaitInfo* waitInfo = nullptr;
    engine::Ref<engine::SceneObject> Panel;

    // Does nothing once the player has been asked.
    void ShowRateUsPopup();
    // Shows the panel and nothing else.
    void RequestReview() const { Panel->SetActive(true); }

    void OnUpdate() override;
};
