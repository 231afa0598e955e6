#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/Picture.h"

namespace engine {
namespace {

constexpr float kFullBlend = 100;

const Mesh& LevelOfDetail(const Mesh& mesh, const Matrix4& toWorld, const View& view) {
    if (!mesh.simpler) {
        return mesh;
    }
    // Judged at the distance of the world's origin too, so that a ring of like things does not straddle two levels.
    const float distance = std::max((view.worldToClip * toWorld[3]).w, view.worldToClip[3].w);
    const Vector3 size = mesh.BoundsAt(0).Size();
    const float across = std::max({size.x, size.y, size.z}) * glm::length(Vector3(toWorld[0]));
    const bool isSmall = across * view.pixelsPerUnit < mesh.simplerBelowPixels * distance;
    return isSmall ? LevelOfDetail(*mesh.simpler, toWorld, view) : mesh;
}

MeshInstance Instance(const Matrix4& toWorld, const Material& material, float blend) {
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
    const Mesh& shown = LevelOfDetail(*mesh, toWorld, view);
    float opacity = 0;
    for (const MaterialPtr& material : sharedMaterials) {
        if (!material || material->color.a <= 0) {
            continue;
        }
        opacity = std::max(opacity, material->color.a);
        const Surface surface = isGround                ? Surface::Ground
                                : material->color.a < 1 ? Surface::SeeThrough
                                                        : Surface::Solid;
        view.AddMesh(shown, surface, Instance(toWorld, *material, blend));
        if (isGround && receivesShadows) {
            view.shadowPlan.AddGround(toWorld[3].y, GetBounds().Size().x, material->shadowColor);
        }
    }
    if (castsShadows && !isGround && opacity > 0) {
        view.shadowPlan.AddCaster(mesh->BoundsAt(blend), toWorld, opacity);
    }
}

MeshRenderer& AddModel(SceneObject& parent, std::string name, MeshPtr mesh, const Material& material) {
    auto& renderer = parent.AddChild(std::move(name)).AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    renderer.GetMaterial() = material;
    return renderer;
}

}  // namespace engine
