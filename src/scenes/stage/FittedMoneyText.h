// Floating money that stays readable. It stands over the board's wall, at one size however far the camera has backed
// away. A text that would cover another is left unseen unless it is worth much more; its money is credited all the
// same. One that is unseen from the start goes back to its pool at once: on a crowded board that is nearly all of them.
#pragma once

#include "economy/income/EarnMoneyAnimation.h"

class FittedMoneyText final : public MoneyTextAnimation {
public:
    void Setup(engine::Vector3 newWorldPos, float currentMoney, float earnAmount,
               const engine::Handler<>& endAction) override;
    void StartAnimation() override;

    void OnDisable() override;

private:
    bool WouldCover(const FittedMoneyText& other) const;
    void ClaimRoom();
    void Hide();

    bool hasRoom = false;
};
