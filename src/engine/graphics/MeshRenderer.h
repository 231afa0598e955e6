#pragma once

#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"

namespace engine {

// Draws a mesh once with each of its materials.
class MeshRenderer : public Renderer {
public:
    MeshPtr mesh;
    std::vector<MaterialPtr> sharedMaterials;
    // The blend shape's weight, from 0 to 100.
    float blendShapeWeight = 0;
    // A soft, rounded shadow on the ground.
    bool castsShadows = true;
    // The ground is matt, casts no shadow and has its origin in its level upper surface. Where several renderers are
    // ground, shadows take their height and colour from the widest.
    bool isGround = false;
    // Only the ground can receive them.
    bool receivesShadows = true;

    // The first material, copied if others share it, so that a change shows on this renderer alone.
    Material& GetMaterial();

    Bounds GetBounds() const override;
    void Draw(View& view) const override;
};

// Adds a child that shows `mesh`.
MeshRenderer& AddModel(SceneObject& parent, std::string name, MeshPtr mesh, const Material& material = {});

}  // namespace engine
