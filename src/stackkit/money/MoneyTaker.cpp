/*
 * Moves money from the payer to the price one unit per frame, raising signals as it goes. A payer
 * stays set until the price is met or the taking is stopped.
 */
#include "stackkit/money/MoneyTaker.h"

#include "engine/core/Time.h"
#include "stackkit/player/Player.h"

using namespace engine;

namespace {

constexpr float kCoinInterval = 0.03f;

}  // namespace

void MoneyTaker::StartTakingMoney(Player& payer) {
    player = payer;
}

void MoneyTaker::ChangeTarget(int amount, bool resetTaken) {
    if (resetTaken) {
        Taken = 0;
    }
    TargetAmount = amount;
    TargetChanged();
    Updated();
}

void MoneyTaker::SetTaken(int amount) {
    Taken = amount;
    TakenChanged();
    Updated();
}

float MoneyTaker::GetProgress() const {
    // With a price of 0 and nothing taken, 0/0 gives NaN, which fails the comparison below and so
    // reads as 0.
    const float share = static_cast<float>(Taken) / static_cast<float>(TargetAmount);
    return share > 0 ? share : 0;
}

void MoneyTaker::OnUpdate() {
    // The spending stands last because it already takes the money; the earlier tests must have
    // passed by then.
    if (!player || MoneyLeft() <= 0 || !player->SpendMoney(1)) {
        return;
    }
    ++Taken;
    SetProgress(GetProgress());
    TakenChanged();
    ThrowCoinIfDue();
    if (MoneyLeft() <= 0) {
        // Cleared before the signal, so a payer that a listener sets is kept.
        player = nullptr;
        TargetReached();
    }
    Updated();
}

void MoneyTaker::ThrowCoinIfDue() {
    // Time adds up only in frames that took a unit, and at most one coin leaves per frame.
    timePassed += Time::Delta();
    if (timePassed > kCoinInterval && player && MoneyPosition) {
        timePassed = 0;
        player->Send3DMoneyTo(MoneyPosition->Position());
    }
}
