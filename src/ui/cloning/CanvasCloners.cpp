/*
 * Fills in the base cloner's hooks: one cloner gives a cloned camera its source's sky and light,
 * the other spends an element's clone budget and links each clone to its original's marker.
 */
#include "ui/cloning/CanvasCloners.h"

#include "engine/canvas/Canvas.h"
#include "engine/graphics/Camera.h"
#include "ui/cloning/ClonedCanvasElement.h"
#include "ui/cloning/OriginalCanvasElement.h"

using namespace engine;

void CanvasCloner::ClonePipelineCameraData(const Camera& source, Camera& clone) {
    clone.sky = source.sky;
    clone.light = source.light;
}

bool CanvasClonerV2::Admit(const SceneObject& source) {
    const Ref<OriginalCanvasElement> original = source.GetComponent<OriginalCanvasElement>();
    if (!original || original->canCloneTwice) {
        return true;
    }
    if (original->CloneNum <= 0) {
        return false;
    }
    // Asking costs one, so call Admit once per clone: from a CloneNum of 4, four calls pass and
    // the fifth is refused.
    original->DecreaseCloneNum(1);
    return true;
}

void CanvasClonerV2::ElementCloned(ClonedCanvasElement& clone, Canvas& canvas) {
    clone.originalCanvasElement = clone.OriginalElement->GetComponent<OriginalCanvasElement>();
    clone.canvas = canvas;
}
