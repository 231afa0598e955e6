// One look of one ball level, described once: both its model and its icon are made from this.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Skin.h"
#include "playfield/looks/BallVisualSet.h"

// A cone that stands out of the ball's outline. Lengths are shares of the ball's width; angles run clockwise.
struct Spike {
    // From the top.
    float degrees = 0;
    float length = 0.3f;
    float radius = 0.12f;
    // From straight outward.
    float lean = 0;
};

// Horns, ears or rays. Each trim on the board costs a draw call, so looks share them.
struct Trim {
    engine::MeshPtr mesh;
    engine::Sprite outline;

    static Trim Of(const std::string& name, const std::vector<Spike>& spikes);
};

enum class Bearing {
    Rolls,
    // These two keep their front, which is toward -z, turned to the viewer.
    Sways,
    Spins,
};

struct Look {
    // Of its trail. Each level keeps close to its classic colour, which the springs' pads take too.
    engine::Color color;
    // Opaque all over.
    engine::SkinSheet::Painter paint;
    Bearing bearing = Bearing::Rolls;
    float gloss = 0.8f;
    float metal = 0;
    float emission = 0;
    Trim trim;
    engine::Color trimColor;
};

// Nothing is painted until it is first shown. No two looks may have the same name.
BallVisual MakeVisual(const std::string& name, const Look& look);
