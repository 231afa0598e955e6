// A pay station. While it has a payer it takes one unit of money each frame, and waits whenever the balance is short.
#pragma once

#include "engine/core/Component.h"
#include "stackkit/progress/ProgressTracker.h"

class Player;
class PlayerInteractionArea;

class MoneyTaker : public engine::Component, public ProgressTracker {
public:
    // The zone that the scene binds to it.
    engine::Ref<PlayerInteractionArea> interactionArea;
    int TargetAmount = 0;
    int Taken = 0;
    // Where the coins fly.
    engine::Ref<engine::Transform> MoneyPosition;

    engine::Signal<> TargetChanged;
    engine::Signal<> TakenChanged;
    // The station is idle by then.
    engine::Signal<> TargetReached;
    // After every change of the price or of what was paid.
    engine::Signal<> Updated;

    void StartTakingMoney(Player& payer);
    void StopTakingMoney(Player& /*payer*/) { player = nullptr; }

    // Neither moves `Progress`, and the reset raises no `TakenChanged`.
    void ChangeTarget(int amount, bool resetTaken);
    void SetTaken(int amount);

    int MoneyLeft() const { return TargetAmount - Taken; }
    // Worked out afresh, and not capped.
    float GetProgress() const;

    void OnUpdate() override;

private:
    void ThrowCoinIfDue();

    // None while it is idle.
    engine::Ref<Player> player;
    float timePassed = 0;
};
