/*
 * Makes coloured primitive meshes and hangs them in the scene. Block, Blob and Drum return painted
 * pieces already moved into place, so that several can be merged into one model, while the two
 * tiles come back unpainted at the origin. Stand turns a mesh into a child object with a renderer,
 * and Inlay does the same for flat pieces on the ground.
 */
#include "scenes/yard/Toys.h"

#include <cmath>
#include <vector>

using namespace engine;

namespace Toys {

Mesh Block(Vector3 size, Vector3 at, std::uint32_t color, float rounding) {
    return (rounding > 0 ? Shapes::RoundedBox(size, rounding) : Shapes::Box(size)).Move(at).Paint(Color::Hex(color));
}

Mesh Blob(Vector3 radii, Vector3 at, std::uint32_t color, int sides) {
    // Scaling comes before moving; the other way round, the radii would stretch the position as
    // well.
    return Shapes::Sphere(1, sides).Scale(radii).Move(at).Paint(Color::Hex(color));
}

Mesh Drum(float radius, float height, Vector3 at, std::uint32_t color, int sides) {
    return Shapes::Cylinder(radius, height, sides).Move(at).Paint(Color::Hex(color));
}

Mesh RoundedTile(Vector2 size, float radius, float thickness) {
    constexpr int kStepsToACorner = 6;
    std::vector<Vector2> outline;
    for (const Vector2 corner : {Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
        for (int step = 0; step <= kStepsToACorner; ++step) {
            // Each corner sweeps a quarter turn about its diagonal: for (1, 1) from 45° - 45° = 0°
            // up to 90°, where the arc of (-1, 1) begins. The radius must not exceed half the
            // shorter side, or the arc centres cross over.
            const float angle =
                std::atan2(corner.y, corner.x) + (static_cast<float>(step) / kStepsToACorner - 0.5f) * kPi / 2;
            outline.push_back(corner * (size / 2.0f - radius) + radius * Vector2(std::cos(angle), std::sin(angle)));
        }
    }
    return Shapes::Extrude(outline, thickness);
}

Mesh StarTile(float radius, float thickness) {
    std::vector<Vector2> outline;
    for (int corner = 0; corner < 10; ++corner) {
        const float angle = static_cast<float>(corner) * kPi / 5;
        // Sine for x puts the first tip straight up; even corners are tips and odd ones notches,
        // 36° apart.
        outline.push_back(Vector2(std::sin(angle), std::cos(angle)) * (corner % 2 == 0 ? radius : radius / 2));
    }
    return Shapes::Extrude(outline, thickness);
}

SceneObject& ChildAt(SceneObject& parent, std::string name, Vector3 at) {
    SceneObject& child = parent.AddChild(std::move(name));
    child.GetTransform().SetLocalPosition(at);
    return child;
}

MeshRenderer& Stand(SceneObject& parent, std::string name, MeshPtr mesh, Vector3 at, const Material& material) {
    MeshRenderer& model = AddModel(parent, std::move(name), std::move(mesh), material);
    model.GetTransform().SetLocalPosition(at);
    return model;
}

MeshRenderer& Inlay(SceneObject& parent, std::string name, const Mesh& mesh, Vector3 at) {
    MeshRenderer& model =
        Stand(parent, std::move(name), mesh.Share(), at, {.shadowColor = Color::Hex(0x14504E, 0.36f)});
    model.isGround = true;
    return model;
}

void AddTrigger(SceneObject& object, int layer, Vector3 size, Vector3 center) {
    object.layer = layer;
    auto& trigger = object.AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = size;
    trigger.center = center;
}

}  // namespace Toys
