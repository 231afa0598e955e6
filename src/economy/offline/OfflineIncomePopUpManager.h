// Shows the offline offer and pays it, plain or doubled, but only once.
#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine
class SortingElement;
class TicketIcon;

class OfflineIncomePopUpManager : public engine::Component {
public:
    engine::Ref<SortingElement> sortingElement;
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Text> offerText;
    engine::Ref<engine::Text> rewardedOfferText;
    // Both optional.
    engine::Ref<engine::ParticleSystem> dollarBlastParticle;
    engine::Ref<TicketIcon> ticketIcon;

    // Not raised for an advertisement that was closed early, so a panel that closes on it leaves the offer standing.
    engine::Signal<> Paid;

    void SetOfflineIncomePanel(int offlineIncome);
    void EnablePanel() const;
    void DisablePanel();

    void ClaimOffer();
    // For a ticket or an advertisement.
    void ClaimRewarded();
    void ClaimDoubleOffer();

    void PlayParticle() const;
    void SetOfferText(std::string_view text) const;
    void SetRewardedText(std::string_view text) const;

    void OnEnable() override;

private:
    void Pay(float times);

    int offer = 0;
    bool unpaid = false;
};
