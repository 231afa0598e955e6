#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Motif.h"
#include "engine/graphics/Renderer.h"

namespace engine {

// An unlit motif, 1 across, in its object's xy plane: a halo, a marker, a painted shadow.
class SpriteRenderer : public Renderer {
public:
    Motif motif = Motif::Glow;
    // Turns to the eye, whatever the object's rotation.
    bool facesEye = false;

    // Only its colour counts.
    Material& GetMaterial() { return material; }

    void Draw(View& view) const override;

private:
    Material material;
};

}  // namespace engine
