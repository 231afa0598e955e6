// Where a board's springs stand at each of its stages.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"

class SpringManager;

// The layout while `stageIndex` is the highest open stage.
class SpringStageLocator : public engine::Component {
public:
    engine::Ref<SpringManager> springManager;
    int stageIndex = 0;
    // Two entries to an open couple, in the order in which couples are filled. Rotations are Euler angles.
    std::vector<engine::Vector3> stagePositions;
    std::vector<engine::Vector3> stageRotations;
    // Stands for a spring while a layout is arranged by hand.
    engine::ObjectTemplate sprintPrefab;

    // Arranging by hand: put stand-ins out from the entries or from the board's springs, move them, read them back as
    // further entries, and clear them away.
    void FillPositions() const;
    void GetSpringObjects() const;
    void GetPositions();
    void ClearChildren() const;
};

class SpringStagePositions : public engine::Component {
public:
    // By stage.
    std::vector<engine::Ref<SpringStageLocator>> stagePositions;
};
