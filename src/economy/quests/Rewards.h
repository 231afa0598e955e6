// What a quest pays. A claim changes the save in memory, together with the quest's own flags.
#pragma once

#include "playfield/looks/BallSetData.h"

class Reward {
public:
    virtual ~Reward() = default;
    virtual void ClaimReward() const = 0;
};

class MoneyReward final : public Reward {
public:
    int amount = 100;

    void ClaimReward() const override;
};

class BallPackReward final : public Reward {
public:
    BallSetData ballSetData;

    void ClaimReward() const override;
};

// Keeps its worth however far the player has come.
class InstantIncomeRelatedReward final : public Reward {
public:
    // Seconds of all stages' income at top speed.
    float constant = 0;

    // What a claim would pay now.
    float Amount() const;
    void ClaimReward() const override;
};
