/*
 * Turns a mesh and its materials into instances for a view, and into entries in its shadow plan.
 * Draw works out the blend and bounds once, then adds an instance for each material that is not
 * fully transparent. What is covered on the display skips the instances but still reaches the
 * shadow plan.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/Picture.h"

namespace engine {
namespace {

constexpr float kFullBlend = 100;

float PixelsAcross(const Mesh& mesh, const Matrix4& toWorld, const View& view) {
    // Clip w is the distance in front of the eye, or 1 without perspective. A mesh 2 units wide,
    // 10 away, at 800 pixels per unit, is 160 pixels across. At or behind the eye the answer is 0,
    // which avoids the division.
    const float distance = (view.worldToClip * toWorld[3]).w;
    const Vector3 size = mesh.BoundsAt(0).Size();
    const float across = std::max({size.x, size.y, size.z}) * glm::length(toWorld[0]);
    return distance > 0 ? across * view.pixelsPerUnit / distance : 0;
}

MeshInstance Instance(const Matrix4& toWorld, const Material& material, float blend) {
    // glm stores columns, so the transpose brings out the rows. The fourth, (0, 0, 0, 1) for a
    // world matrix, is dropped.
    const Matrix4 rows = glm::transpose(toWorld);
    return {.rows = {rows[0], rows[1], rows[2]},
            .color = Pixel::From(material.color),
            .shadowColor = Pixel::From(material.shadowColor),
            .finish = Pixel::From({material.gloss, material.metal, material.emission}),
            .blend = blend,
            .skinTile = static_cast<float>(material.skin.tile)};
}

}  // namespace

Material& MeshRenderer::GetMaterial() {
    if (sharedMaterials.empty()) {
        sharedMaterials.emplace_back();
    }
    MaterialPtr& first = sharedMaterials.front();
    // A count of 0 is an empty slot and one above 1 is a shared material; both get a material of
    // their own.
    if (first.use_count() != 1) {
        first = std::make_shared<Material>(first ? *first : Material{});
    }
    return *first;
}

Bounds MeshRenderer::GetBounds() const {
    return mesh ? mesh->BoundsAt(blendShapeWeight / kFullBlend).Transformed(GetTransform().WorldMatrix())
                : Renderer::GetBounds();
}

void MeshRenderer::Draw(View& view) const {
    if (!mesh) {
        return;
    }
    const Matrix4& toWorld = GetTransform().WorldMatrix();
    const float blend = Clamp01(blendShapeWeight / kFullBlend);
    const Bounds bounds = mesh->BoundsAt(blend);
    // A model behind an opaque panel is not drawn, but still casts its shadow, which may fall where it can be seen.
    const bool covered = view.IsCovered(bounds, toWorld);
    // The size only serves to choose a simpler mesh, so it is skipped when there is none or
    // nothing will be drawn.
    const float pixelsAcross = mesh->simpler && !covered ? PixelsAcross(*mesh, toWorld, view) : 0;
    float opacity = 0;
    for (const MaterialPtr& material : sharedMaterials) {
        if (!material || material->color.a <= 0) {
            continue;
        }
        // The shadow follows the most opaque material: alphas of 0.3 and 0.8 cast at 0.8 times the
        // mesh's density. If every material is invisible there is no shadow.
        opacity = std::max(opacity, material->color.a);
        const Surface surface = isGround                ? Surface::Ground
                                : material->color.a < 1 ? Surface::SeeThrough
                                                        : Surface::Solid;
        if (!covered) {
            view.AddMesh(*mesh, surface, Instance(toWorld, *material, blend), pixelsAcross);
        }
        if (isGround && receivesShadows) {
            // The ground's origin lies in its upper surface, so its y is the height at which
            // shadows land.
            view.shadowPlan.AddGround(toWorld[3].y, GetBounds().Size().x, material->shadowColor);
        }
    }
    if (castsShadows && !isGround && opacity > 0) {
        view.shadowPlan.AddCaster(bounds, toWorld, opacity * mesh->shadowDensity);
    }
}

MeshRenderer& AddModel(SceneObject& parent, std::string name, MeshPtr mesh, const Material& material) {
    auto& renderer = parent.AddChild(std::move(name)).AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    // Copies the values into the renderer's own material, so later changes do not reach the
    // caller's.
    renderer.GetMaterial() = material;
    return renderer;
}

}  // namespace engine
