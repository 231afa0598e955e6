// Pulls in the money that enters its trigger, and credits it to the player on this object or above it.
#pragma once

#include "engine/core/Component.h"
#include "engine/physics/ContactListener.h"

class Money;
class Player;

class MoneyCollector : public engine::Component, public engine::ContactListener {
public:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Pocket(Money& money) const;

    engine::Ref<Player> player;
};
