#include "economy/progress/ProgressionValues.h"

#include <algorithm>

#include "template/flow/SceneController.h"

int ProgressionValues::GetProgression() const {
    // With 3 entries, stage 5 is clamped to index 2.
    return progressions.at(std::min<std::size_t>(SceneController::CurrentStage(), progressions.size() - 1));
}
