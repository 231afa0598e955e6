#include "playfield/springs/SpringStageLocator.h"

#include "playfield/springs/Spring.h"
#include "playfield/springs/SpringManager.h"

using namespace engine;

void SpringStageLocator::FillPositions() const {
    for (std::size_t entry = 0; entry < stagePositions.size(); ++entry) {
        Transform& standIn = Instantiate(sprintPrefab, GetObject()).GetTransform();
        standIn.SetLocalPosition(stagePositions[entry]);
        // The lists run in step: a position without a rotation at the same index makes at() throw.
        standIn.SetEuler(stageRotations.at(entry));
    }
}

void SpringStageLocator::GetSpringObjects() const {
    for (const SpringStage& stage : springManager->GetSpringStage(stageIndex)) {
        for (const OppositeSprings& couple : stage.oppositeSprings) {
            for (const Ref<Spring>& spring : couple.oppositeSprings) {
                const Transform& place = spring->GetTransform();
                Instantiate(sprintPrefab, place.Position(), place.Rotation(), GetObject());
            }
        }
    }
}

void SpringStageLocator::GetPositions() {
    for (const SceneObject* child : GetObject().Children()) {
        stagePositions.push_back(child->GetTransform().Position());
        stageRotations.push_back(child->GetTransform().Euler());
    }
}

// Destruction waits for the end of the frame, and the children must be out of the way before that.
void SpringStageLocator::ClearChildren() const {
    // Detaching is what shortens the list and ends the loop; Destroy alone would leave the same
    // child at the back.
    while (!GetObject().Children().empty()) {
        SceneObject& child = *GetObject().Children().back();
        child.SetParent(nullptr);
        Destroy(child);
    }
}
