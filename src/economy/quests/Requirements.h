// The kinds of requirement that follow the play. None allocates when it hears an event.
#pragma once

#include "economy/quests/Requirement.h"

// Counts events from its quest's start until its target. Every start drops the earlier subscriptions, since some were
// to objects of a scene that is gone.
class ListeningRequirement : public Requirement {
public:
    void Start() final;
    void Completed() final { listening.Renew(); }

protected:
    virtual void Subscribe() = 0;

    template <class... Args>
    void Listen(engine::Signal<Args...>& signal) {
        signal.Add({this, &Requirement::IncreaseProgress}, listening.Current());
    }

    engine::Lifespan listening;
};

// Reads its progress off the state of the game, so what the player did before the quest counts too.
class MeasuringRequirement : public ListeningRequirement {
public:
    void IncreaseProgress() final { Record(Progress()); }
};

class BallBounceRequirement final : public ListeningRequirement {
    void Subscribe() override;
};

// Balls bought.
class BallRequirement final : public ListeningRequirement {
    void Subscribe() override;
};

// Presses on the play area.
class ClickRequirement final : public ListeningRequirement {
    void Subscribe() override;
};

class MergeRequirement final : public ListeningRequirement {
    void Subscribe() override;
};

// Claims of offline income.
class OfflineEarningRequirement final : public ListeningRequirement {
    void Subscribe() override;
};

class SpecialBallRequirement final : public ListeningRequirement {
    void Subscribe() override;
};

class UpgradeRequirement final : public ListeningRequirement {
    void Subscribe() override;
};

// Money earned. The fraction of each payment is dropped.
class MoneyRequirement final : public ListeningRequirement {
    void Subscribe() override;
    void Add(float amount);
};

// The top ball level of the current stage, counted from 0.
class BallLevelRequirement final : public MeasuringRequirement {
public:
    int Progress() const override;

private:
    void Subscribe() override;
};

// The ball sets owned, besides the one that every player starts with.
class BallPackRequirement final : public MeasuringRequirement {
public:
    int Progress() const override;

private:
    void Subscribe() override;
};

class PatternRequirement final : public MeasuringRequirement {
public:
    int Progress() const override;

private:
    void Subscribe() override;
};

// The stages whose progress has reached its target.
class StageRequirement final : public MeasuringRequirement {
public:
    int Progress() const override;

private:
    void Subscribe() override;
};

// The income of all stages together, at top speed.
class EarnedMoneyPerSecondRequirement final : public MeasuringRequirement {
public:
    int Progress() const override;

private:
    void Subscribe() override;
};

// Whole minutes of play.
class PlayTimeRequirement final : public MeasuringRequirement {
public:
    int Progress() const override;

private:
    void Subscribe() override;
};

// Whole minutes in bonus stages since such a quest last paid.
class BonusLevelPlayingRequirement final : public MeasuringRequirement {
public:
    int Progress() const override;
    void RewardClaimed() override;

private:
    void Subscribe() override;
};
