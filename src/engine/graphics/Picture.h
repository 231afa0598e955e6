// Everything that a device needs to draw one display, as plain data. It is refilled for each frame and keeps its
// memory; the meshes and textures that it points to belong to the scene.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/graphics/Atmosphere.h"
#include "engine/graphics/Bounds.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/ShadowPlan.h"

namespace engine {

class Mesh;

struct MeshInstance {
    // The first three rows of the matrix from the mesh's space to the world.
    std::array<Vector4, 3> rows{};
    Pixel color;
    Pixel shadowColor;
    // Gloss, metal and emission in r, g and b.
    Pixel finish;
    float blend = 0;
    float skinTile = 0;
};

// In drawing order. Shadows fall on the ground alone.
enum class Surface { Ground, Solid, SeeThrough };

// One draw call.
struct MeshBatch {
    const Mesh* mesh = nullptr;
    Surface surface = Surface::Solid;
    std::vector<MeshInstance> instances;
    // Of the instance that looks largest.
    float pixelsAcross = 0;

    // The mesh, or the simplest stand-in that will do for every instance.
    const Mesh& Shown() const;
};

// What one camera sees, or the models at one place in a canvas.
struct View {
    Matrix4 worldToClip{1};
    // The eye's position with w = 1, or the direction toward it with w = 0 when there is no perspective.
    Vector4 eye{0, 0, -1, 0};
    // The display's own axes in the world, for things that face the eye.
    Vector3 right = kRight;
    Vector3 up = kUp;
    // The pixels that one unit covers, at a distance of one unit when there is perspective.
    float pixelsPerUnit = 1;
    float opacity = 1;
    std::optional<Sky> sky;
    Light light;

    // Some may have no instances.
    std::vector<MeshBatch> meshes;
    ShadowPlan shadowPlan;
    DrawList shadows;
    // Hidden by solid meshes in front of them.
    DrawList effects;
    // Over everything else in the view.
    DrawList labels;

    // Not of unit length.
    Vector3 TowardEye(Vector3 from) const { return Vector3(eye) - from * eye.w; }
    // Parts of the display, in pixels, that are painted over with opaque colour. Set once the view is aimed.
    void Cover(std::span<const Rect> pixels, Vector2 displaySize);
    // Whether a box, moved into the world by `toWorld`, would show only where the view is covered.
    bool IsCovered(const Bounds& box, const Matrix4& toWorld) const;
    void AddMesh(const Mesh& mesh, Surface surface, const MeshInstance& instance, float pixelsAcross);
    void Clear();

private:
    std::vector<Frustum> covered;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::span<const View> cameras;
    const DrawList* canvas = nullptr;
    // One for each of the canvas's batches of models, in order.
    std::span<const View> canvasModels;
    const Texture* skins = nullptr;
};

}  // namespace engine
