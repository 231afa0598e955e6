/*
 * Mirrors the content of one canvas onto a further canvas and camera for each active entry of
 * `Clones`. `Setup` finds the originals, gets a camera and a canvas by name, and copies the tree
 * of elements, linking each original with its clones. `OnUpdate` runs `Setup` again when the
 * number of the canvas's direct children changes.
 */
#include "ui/cloning/CanvasClonerBase.h"

#include "engine/canvas/Canvas.h"
#include "engine/graphics/Camera.h"
#include "ui/cloning/ClonedCanvasElement.h"
#include "ui/cloning/OriginalCanvasElement.h"

using namespace engine;

namespace {

template <class T>
Ref<T> FindNamed(const std::string& name) {
    for (const Ref<T>& component : FindAll<T>()) {
        if (component->GetObject().name == name) {
            return component;
        }
    }
    return nullptr;
}

OriginalCanvasElement& MarkOriginal(SceneObject& source) {
    const Ref<OriginalCanvasElement> mark = source.GetComponent<OriginalCanvasElement>();
    return mark ? *mark : source.AddComponent<OriginalCanvasElement>();
}

}  // namespace

void CanvasClonerBase::Setup() {
    if (!OriginalCanvas && findCanvasAuto) {
        OriginalCanvas = FindFirst<Canvas>();
    }
    if (!OriginalCamera && findCameraAuto) {
        OriginalCamera = FindFirst<Camera>();
    }
    // Without both originals nothing is built, and `Setup` can simply be called again later.
    if (!OriginalCanvas || !OriginalCamera) {
        return;
    }
    HierarcyCount = CountChildren();
    const BuildScope scope;
    int built = 0;
    for (CanvasClone& clone : Clones) {
        if (clone.active) {
            // Only active entries are numbered: with the second of three inactive, the first and
            // third get CloneCamera1 and CloneCamera2. These names are how a repeated `Setup`
            // finds what it already built.
            const std::string number = std::to_string(++built);
            const Camera& camera =
                CloneCamera(*OriginalCamera, clone.CameraDisplayIndex, clone.CameraTag, "CloneCamera" + number);
            Canvas& canvas = CloneCanvas(*OriginalCanvas, camera, CanvasPlaneDistance, "CloneCanvas" + number);
            CloneObjectRecursive(canvas, OriginalCanvas->GetObject(), canvas.GetObject());
            clone.SetCanvas(canvas);
        }
    }
}

// A camera that already has the name is returned as it is: display and tag are not set again, and
// `CameraCloned` is not called.
Camera& CanvasClonerBase::CloneCamera(const Camera& source, int targetDisplay, const std::string& cameraTag,
                                      const std::string& name) {
    if (const Ref<Camera> known = FindNamed<Camera>(name)) {
        return *known;
    }
    SceneObject& object = source.GetObject().AddChild(name);
    object.tag = cameraTag;
    auto& camera = object.AddComponent<Camera>();
    camera.targetDisplay = targetDisplay;
    CameraCloned(source, camera);
    return camera;
}

Canvas& CanvasClonerBase::CloneCanvas(const Canvas& source, const Camera& camera, float PlaneDistance,
                                      const std::string& name) {
    if (const Ref<Canvas> known = FindNamed<Canvas>(name)) {
        return *known;
    }
    auto& canvas = GetObject().AddChild(name).AddComponent<Canvas>();
    canvas.targetDisplay = camera.targetDisplay;
    // The sign is turned so that a canvas farther away sorts lower: a distance of 100 gives -100.
    canvas.sortOrder = SaturateToInt(-PlaneDistance);
    canvas.referenceSize = source.referenceSize;
    canvas.FitToScreen();
    return canvas;
}

// Walks depth first. Skipping a child skips everything below it. `OriginalElement` is set before
// `ElementCloned` and `ReadComponents` run, so both can rely on it.
void CanvasClonerBase::CloneObjectRecursive(Canvas& canvas, const SceneObject& source, SceneObject& target) {
    for (SceneObject* child : GetTopLevelChildren(source)) {
        // A cloner that lies inside the canvas it mirrors would clone its own clones without end.
        if (child == &canvas.GetObject() || !Admit(*child)) {
            continue;
        }
        SceneObject& object = target.AddChild(child->name);
        object.SetActive(child->IsActiveSelf());
        auto& clone = object.AddComponent<ClonedCanvasElement>();
        clone.OriginalElement = child;
        ElementCloned(clone, canvas);
        // An original carries one mark however many canvases mirror it; each further clone is
        // added to that same mark.
        MarkOriginal(*child).AddClone(clone);
        clone.ReadComponents();
        CloneObjectRecursive(canvas, *child, object);
    }
}

// Returns a copy of the child list, so the caller's loop stays valid even if cloning adds children
// to the same parent.
std::vector<SceneObject*> CanvasClonerBase::GetTopLevelChildren(const SceneObject& parent) {
    return {parent.Children().begin(), parent.Children().end()};
}

void CanvasClonerBase::OnUpdate() {
    if (OriginalCanvas && CountChildren() != HierarcyCount) {
        // Stored before `Setup`, which may return early when there is no camera; otherwise the
        // same change would start it again on every update.
        HierarcyCount = CountChildren();
        Setup();
    }
}

// Needs `OriginalCanvas`, so both callers test it first. Only direct children count, not those
// deeper down.
int CanvasClonerBase::CountChildren() const {
    return static_cast<int>(OriginalCanvas->GetObject().Children().size());
}
