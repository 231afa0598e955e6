// The offer clock. The saved order moves on when a card opens, whether or not it is then claimed.
#pragma once

#include "offers/cycle/RewardedType.h"
#include "template/Singleton.h"

class SortingElement;

class RewardedTimer : public Tolva::Singleton<RewardedTimer> {
public:
    float timer = 0;
    bool showRewarded = false;

    // The one on its own object.
    SortingElement& GetSortingElement() const { return *sortingElement; }
    void StartRewarded();

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void Check();
    void OpenCard(RewardedType type);

    engine::Ref<SortingElement> sortingElement;
};
