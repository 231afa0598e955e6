// The small pictures that particles, trails and shadows are made of. They share one texture, and so one draw call.
#pragma once

#include "engine/graphics/DrawList.h"

namespace engine {

// All are white or grey, to be tinted.
enum class Motif { Glow, Dot, Ring, Sparkle, Star, Confetti, Coin, Bill, Shadow };

// Reached through Shared<MotifSheet>().
class MotifSheet {
public:
    MotifSheet();

    const Texture& GetTexture() const { return *texture; }
    // `point` runs from -1 to 1 across the motif.
    static Vector2 Uv(Motif motif, Vector2 point);
    // `across` and `along` reach from the centre to the edges.
    void AddQuad(DrawList& list, Motif motif, Vector3 center, Vector3 across, Vector3 along, Color color) const;

private:
    std::shared_ptr<Texture> texture;
};

}  // namespace engine
