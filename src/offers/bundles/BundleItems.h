// The things that a bundle can hold.
#pragma once

#include "engine/core/Component.h"
#include "playfield/looks/BallSetData.h"

class BundleItem : public engine::Component {
public:
    bool canPurchaseAgain = false;
    // Raised before the item is granted.
    engine::Signal<> Claimed;

    void Claim();
    // Money and tickets always count as owned.
    virtual bool HaveIt() const { return true; }

private:
    virtual void Grant() const = 0;
};

class Cash : public BundleItem {
public:
    int cashAmount = 5000;

private:
    void Grant() const override;
};

class Tickets : public BundleItem {
public:
    int ticketCount = 0;

private:
    void Grant() const override;
};

class NoAds : public BundleItem {
public:
    bool HaveIt() const override;

private:
    void Grant() const override;
};

// The new set is worn at once.
class BallPack : public BundleItem {
public:
    BallSetData ballSetData;

    bool HaveIt() const override;

private:
    void Grant() const override;
};
