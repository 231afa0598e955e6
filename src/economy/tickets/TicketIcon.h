// The badge on an offer's button that says a ticket will pay for it. Shown exactly while the player has one.
#pragma once

#include "engine/core/Component.h"

class TicketIcon : public engine::Component {
public:
    engine::Ref<engine::SceneObject> ticketIcon;

    void CheckTicket();
    void EnableThis() const { ticketIcon->SetActive(true); }
    void DisableThis() const { ticketIcon->SetActive(false); }

    void OnEnable() override;
    void OnStart() override { CheckTicket(); }
};
