// Mirrors a canvas onto further displays, each with a camera and a canvas of its own. It builds when it is created, and
// again whenever the canvas gains or loses a direct child; a later build adds its clones beside the earlier ones.
// Without a canvas or a camera it builds nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class ClonedCanvasElement;

struct CanvasClone {
    bool active = false;
    int CameraDisplayIndex = 0;
    std::string CameraTag;
    engine::Ref<engine::Canvas> CloneCanvas;

    void SetCanvas(engine::Ref<engine::Canvas> canvas) { CloneCanvas = canvas; }
};

class CanvasClonerBase : public engine::Component {
public:
    // Whether the scene's first is taken when none is set.
    bool findCanvasAuto = true;
    bool findCameraAuto = true;
    engine::Ref<engine::Canvas> OriginalCanvas;
    engine::Ref<engine::Camera> OriginalCamera;
    // Of two canvases on one display, the nearer is drawn over the further.
    float CanvasPlaneDistance = 0;
    std::vector<CanvasClone> Clones;
    // The canvas's direct children at the last build.
    int HierarcyCount = 0;

    void Setup();
    // Both return the one of that name if the scene has it already.
    engine::Camera& CloneCamera(const engine::Camera& source, int targetDisplay, const std::string& cameraTag,
                                const std::string& name);
    engine::Canvas& CloneCanvas(const engine::Canvas& source, const engine::Camera& camera, float PlaneDistance,
                                const std::string& name);
    void CloneObjectRecursive(engine::Canvas& canvas, const engine::SceneObject& source, engine::SceneObject& target);
    // A copy, which stays as it is while objects are added.
    static std::vector<engine::SceneObject*> GetTopLevelChildren(const engine::SceneObject& parent);

    void OnCreate() override { Setup(); }
    void OnUpdate() override;

protected:
    virtual void CameraCloned(const engine::Camera& /*source*/, engine::Camera& /*clone*/) {}
    // False leaves out the object and everything below it.
    virtual bool Admit(const engine::SceneObject& /*source*/) { return true; }
    virtual void ElementCloned(ClonedCanvasElement& /*clone*/, engine::Canvas& /*canvas*/) {}

private:
    int CountChildren() const;
};
