// The register of the balls on the board: their chain, which gives each its lag, and their levels, from which merges
// pick. It keeps the stage's saved balls up to date in memory, and announces a new top level.
#pragma once

#include <vector>

#include "playfield/pool/PoolObject.h"
#include "template/Singleton.h"

class Ball;
class BallMergeController;
class BallMovementStarter;
class SpringManager;

struct BallsLevel {
    // In order of arrival.
    std::vector<engine::Ref<Ball>> balls;
};

class BallsManager : public Tolva::Singleton<BallsManager> {
public:
    engine::Ref<BallMergeController> ballMergeController;
    engine::Ref<BallMovementStarter> ballMovementStarter;
    // The chain, sorted by the balls' Index.
    std::vector<engine::Ref<Ball>> activeBalls;
    // By level, up to the highest that has been on the board.
    std::vector<BallsLevel> activeBallsLevel;
    engine::Signal<int> BallCountChanged;
    // The lag that new balls get for each unit of distance in the chain.
    float offset = 0;

    int BallCount() const { return static_cast<int>(activeBalls.size()); }
    int MergeCount() const;
    static int MaxBallCount();
    bool IsFull() const { return BallCount() >= MaxBallCount(); }
    bool ReachedMaxAmountOfBall() const { return IsFull(); }
    engine::Ref<Ball> LastBall() const { return activeBalls.empty() ? nullptr : activeBalls.back(); }
    engine::Ref<Ball> GetBallWithIndex(int place) const { return activeBalls.at(place); }
    static engine::Ref<::SpringManager> SpringManager();
    // How many balls each level has. The list holds until the next call.
    const std::vector<int>& GetBallCount_Level();
    // The kind of the best ball on the board.
    PoolObject::Types GetLastLevelType() const;

    void AddBall(Ball& ball, bool save);
    void RemoveBall(Ball& ball);
    void ReOrderBalls(bool save);
    // A merge under way is saved as if it were over: it has been paid for.
    void SaveBalls() const;
    void SetAllBallsTarget() const;
    void ChangeAllBallOffset(float newOffset);
    bool IsTrailActive() const { return trailActive; }
    void SetAllBallsTrailActivity(bool active);

    // Whether some level below the top has enough balls, whether or not a merge is under way.
    bool CanMerge() const { return LevelToMerge() != nullptr; }
    // The latest arrivals of the lowest such level, or none.
    std::vector<engine::Ref<Ball>> GetBallsToMerge() const;
    // Merges for nothing.
    void MergeDebug() const;

    // Tells the interface the top level reached so far.
    static void Initial();

    void OnEnable() override;
    void OnUpdate() override;

private:
    const BallsLevel* LevelToMerge() const;
    void AnnounceTopLevel(const Ball& ball);

    std::vector<int> countByLevel;
    bool trailActive = false;
};
