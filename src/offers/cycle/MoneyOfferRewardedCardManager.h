// The offer of money. It pays what its card showed; a button that came back from the save is priced when claimed.
#pragma once

#include <optional>

#include "offers/cycle/RewardedCardManager.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

class MoneyOfferRewardedCardManager : public RewardedCardManager {
public:
    // May be none.
    engine::Ref<engine::ParticleSystem> dollarBillParticle;
    engine::Ref<engine::Text> priceText;
    // Seconds of the player's whole income at top speed.
    float offerConstant = 0.5f;

    void SetPrice();
    void Claim(bool minimized) override;
    void ClaimRewarded() override;
    void EnableCard() override;

private:
    std::optional<float> _offeredMoney;
};
