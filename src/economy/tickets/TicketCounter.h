// The number of tickets, shown only while there are some.
#pragma once

#include <string_view>

#include "economy/IconPulse.h"
#include "engine/core/Component.h"

namespace engine {
class Text;
}

class TicketCounter : public engine::Component {
public:
    engine::Ref<engine::Text> ticketText;
    engine::Ref<engine::SceneObject> counterParent;
    engine::Ref<engine::Transform> ticketIcon;
    // Read together with the time below at each pulse, so a changed value shows from the next one
    // on.
    float scaleConstantForAnimation = 1.5f;
    float ticketTextAnimationTime = 0.3f;

    int TicketCount() const;
    void TicketCountChanged();
    // Asks the save again instead of taking a number, so 0 hides the parent and 1 or more shows
    // it.
    void CheckTicketCount() const { counterParent->SetActive(TicketCount() > 0); }
    void SetTicketText(std::string_view text) const;
    void AnimateMoneyIcon() { pulse.Play(scaleConstantForAnimation, ticketTextAnimationTime); }

    // The pulse needs its icon before OnEnable subscribes the handler that plays it.
    void OnCreate() override { pulse.Attach(*ticketIcon); }
    void OnEnable() override;

private:
    IconPulse pulse;
};
