// Marks an interface object that has been cloned. Its clones appear when it is first shown and are destroyed when it is
// hidden; only the cloner's next build brings them back.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Canvas;
}

class ClonedCanvasElement;

class OriginalCanvasElement : public engine::Component {
public:
    std::vector<engine::Ref<ClonedCanvasElement>> Clones;
    // When false, a CanvasClonerV2 makes only `CloneNum` more clones.
    bool canCloneTwice = true;
    int CloneNum = 4;

    void AddClone(ClonedCanvasElement& clone);
    void DecreaseCloneNum(int count) { CloneNum -= count; }
    // Forgets the clones that are gone.
    void RemoveAllNull();
    // Only the clones of a CanvasClonerV2 know their canvas.
    bool IsCanvasContain(const engine::Canvas& canvas) const;

    void OnEnable() override;
    void OnDisable() override;
};
