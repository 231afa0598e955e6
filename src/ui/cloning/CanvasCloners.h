// The two cloners that a scene can choose from.
#pragma once

#include "ui/cloning/CanvasClonerBase.h"

// Its cameras see the world under the same sky and light as the original.
class CanvasCloner : public CanvasClonerBase {
public:
    static void ClonePipelineCameraData(const engine::Camera& source, engine::Camera& clone);

private:
    void CameraCloned(const engine::Camera& source, engine::Camera& clone) override {
        ClonePipelineCameraData(source, clone);
    }
};

// Heeds an element's limit on clones, and tells each clone which canvas it belongs to.
class CanvasClonerV2 : public CanvasClonerBase {
private:
    bool Admit(const engine::SceneObject& source) override;
    void ElementCloned(ClonedCanvasElement& clone, engine::Canvas& canvas) override;
};
