// Runs a bonus scene against its countdown, and brings the player back with the game saved.
#pragma once

#include <string>

#include "engine/core/Component.h"

class BonusStageManager;
class UICountDownController;

class BonusStageTimerManager : public engine::Component {
public:
    engine::Ref<BonusStageManager> bonusStageManager;
    engine::Ref<UICountDownController> countDownController;
    // Where the run ends when the save names no scene that exists.
    std::string firstStageName;

    // The scene that the claim came from.
    std::string targetSceneName() const;
    // The length of the run that was claimed, in seconds.
    float TargetTime() const;

    // The time is up.
    void LeaveBonusStage();
    // The player has had enough.
    void ExitBonusStage();
    void ExitStage() const;

    void OnEnable() override;
    void OnStart() override;
    void OnFixedUpdate() override;
};
