/*
 * Gathers what the cameras of one display see, and the models placed in its canvas, into views,
 * and hands them to the device as one picture. Renderers fill the views themselves; shadows are
 * cast once they have all drawn. The views live in a shared workspace, so a new frame overwrites
 * the last one's in place.
 */
#include "engine/graphics/Graphics.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Shared.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawables.h"
#include "engine/graphics/Picture.h"
#include "engine/graphics/RenderDevice.h"
#include "engine/graphics/Skin.h"

namespace engine::Graphics {
namespace {

// How far, in pixels, a model may stand out of a canvas or sink into it.
constexpr float kCanvasDepth = 4096;
// Over the viewer's left shoulder.
constexpr Vector3 kCanvasLight{0.45f, -0.75f, 0.6f};

// Views that keep their memory from one frame to the next.
class ViewPool {
public:
    void Reset() { used = 0; }
    std::span<const View> Used() const { return std::span(views).first(used); }

    // The reference holds only until the next Take, which may grow the vector and move its views.
    // So fill one view before taking another.
    View& Take() {
        if (used == views.size()) {
            views.emplace_back();
        }
        views[used].Clear();
        return views[used++];
    }

private:
    std::vector<View> views;
    std::size_t used = 0;
};

struct Workspace {
    std::vector<const Camera*> cameras;
    // Two pools, because the device reads both sets at once, and because View::Clear leaves
    // opacity, light and sky as they were: a faded canvas model must not pass its opacity on to a
    // camera.
    ViewPool cameraViews;
    ViewPool modelViews;
};

bool IsInInterface(const SceneObject& object) {
    const Ref<SceneObject> parent = object.Parent();
    return object.layer == kInterfaceLayer || (parent && IsInInterface(*parent));
}

bool Shows(const Camera& camera, const SceneObject& object) {
    // The mask keeps the shift within 32 bits; layer 33 would share the bit of layer 1.
    const unsigned layerBit = 1U << (static_cast<unsigned>(object.layer) & 31U);
    return (static_cast<unsigned>(camera.cullingMask) & layerBit) != 0 && !IsInInterface(object);
}

void Compose(View& view, const Camera& camera, Vector2 displaySize, std::span<const Rect> covers) {
    // Aiming comes first, since Cover builds its frustums from the view's worldToClip.
    camera.Aim(view, displaySize);
    view.Cover(covers, displaySize);
    for (const Renderer& renderer : Shared<Drawables>().renderers) {
        if (Shows(camera, renderer.GetObject())) {
            renderer.Draw(view);
        }
    }
    // Casting waits for the loop, because casters and ground reach the plan in any order while the
    // renderers draw.
    view.shadowPlan.Cast(view.light.direction, view.shadows);
}

void DrawTree(View& view, const SceneObject& object) {
    // This walk also meets renderers that are not running, so it has to leave them out itself. It
    // ignores layers and culling masks.
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const Renderer*>(component.get());
        if (renderer && renderer->IsRunning()) {
            renderer->Draw(view);
        }
    }
    for (const SceneObject* child : object.Children()) {
        DrawTree(view, *child);
    }
}

void Compose(View& view, const DrawList::Batch& batch, Vector2 displaySize) {
    // Maps pixel (0, 0) to the clip corner (-1, -1) and displaySize to (1, 1). There is no
    // perspective, so w stays 1 and sizes do not shrink with depth.
    view.worldToClip =
        glm::orthoLH_NO(0.0f, displaySize.x, 0.0f, displaySize.y, -kCanvasDepth, kCanvasDepth) * batch.worldToPixels;
    view.pixelsPerUnit = glm::length(batch.worldToPixels[0]);
    view.opacity = batch.opacity;
    view.light.direction = kCanvasLight;
    DrawTree(view, *batch.models);
}

void FindCameras(int display, std::vector<const Camera*>& found) {
    found.clear();
    for (const Camera* camera : Shared<Drawables>().cameras) {
        if (camera->targetDisplay == display) {
            // Inserting at the upper bound keeps the list sorted as it grows, and cameras of equal
            // depth in the order they were met.
            found.insert(std::ranges::upper_bound(found, camera->depth, {}, &Camera::depth), camera);
        }
    }
}

}  // namespace

void Draw(RenderDevice& device, int display, int width, int height, const DrawList& canvas) {
    auto& [cameras, cameraViews, modelViews] = Shared<Workspace>();
    const Vector2 size(width, height);

    FindCameras(display, cameras);
    cameraViews.Reset();
    for (const Camera* camera : cameras) {
        View& view = cameraViews.Take();
        // Only the lowest camera brings a sky; another's would paint over the views beneath it.
        // The others are set to nothing explicitly, as a reused view still holds its old sky.
        view.sky = camera == cameras.front() ? std::optional(camera->sky) : std::nullopt;
        Compose(view, *camera, size, canvas.Covers());
    }

    modelViews.Reset();
    for (const DrawList::Batch& batch : canvas.Batches()) {
        // Batches without models take no view, so the views match the canvas's model batches one
        // to one.
        if (batch.models) {
            Compose(modelViews.Take(), batch, size);
        }
    }

    device.Draw({width, height, cameraViews.Used(), &canvas, modelViews.Used(), Shared<SkinSheet>().GetTexture()});
}

int DisplaysInUse() {
    // Starting from 0 gives 1 when there are no cameras. Cameras on displays 0 and 2 give 3,
    // though display 1 has none.
    int highest = 0;
    for (const Camera* camera : Shared<Drawables>().cameras) {
        highest = std::max(highest, camera->targetDisplay);
    }
    return highest + 1;
}

}  // namespace engine::Graphics
