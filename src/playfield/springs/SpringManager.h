// A board: its couples, grouped into the stages in which they open. Stages 0 to k together hold 2^k couples.
#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "playfield/springs/OppositeSprings.h"

class SpringStagePositions;

struct SpringStage {
    std::vector<OppositeSprings> oppositeSprings;
    // The board's radius while this is the highest open stage, as a share of the stage controller's `maxDistance`.
    float distanceFromCenter = 1;

    // A couple is held at most once.
    void AddSpring(std::span<const OppositeSprings> couples);
    void RemoveSpring(std::span<const OppositeSprings> couples);
};

class SpringManager : public engine::Component {
public:
    std::vector<SpringStage> springStages;
    // Every couple. The place in this list is the Index of the ball on it, and so decides its lag.
    std::vector<OppositeSprings> totalSprings;
    engine::Ref<engine::Transform> springParent;
    engine::Ref<SpringStagePositions> springStagePositions;

    std::span<const SpringStage> SpringStages() const { return springStages; }
    int StageCount() const { return static_cast<int>(springStages.size()); }
    int MaxSpringCount() const { return 2 * static_cast<int>(totalSprings.size()); }
    float MaxStageRadius() const { return GetDistancePercentAccordingToStageIndex(StageCount() - 1); }
    float GetDistancePercentAccordingToStageIndex(int stage) const { return springStages.at(stage).distanceFromCenter; }
    // -1 for a spring of no couple.
    int GetOrderIndex(engine::Ref<Spring> spring) const;

    // Both ends are included, and stages that the board lacks are left out.
    std::span<const SpringStage> GetSpringsBetweenTwoStages(int initialStage, int finalStage) const;
    std::span<const SpringStage> GetRestSpring(int start) const;
    std::span<const SpringStage> GetSpringStage(int stage) const { return GetSpringsBetweenTwoStages(0, stage); }

    void SetTotalSprings(std::vector<OppositeSprings> couples) { totalSprings = std::move(couples); }
    void AddSpringStage(std::span<const OppositeSprings> couples, float distanceFromCenter);
    void ClearSpringList() { springStages.clear(); }
    void SetAllSpringsIndex() const;

    void OnCreate() override { SetAllSpringsIndex(); }
};

// Marks a board whose springs stand in a circle.
class CircleSpringStageManager : public engine::Component {};
