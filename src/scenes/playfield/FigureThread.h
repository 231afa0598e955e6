// The thread that the balls seem to be strung on: the figure as a ball in every lane would draw it. It lets the eye see
// a flower long before the board is full. It belongs on the ground's object, and takes its size from there.
#pragma once

#include "engine/graphics/Renderer.h"
#include "scenes/playfield/PlayfieldContent.h"

class FigureThread : public engine::Renderer {
public:
    BoardShape shape;
    engine::Color threadColor;
    engine::Color petalColor;

    // `angle` is that of a lane, from 0 to pi.
    engine::Vector3 PointAt(float angle) const;

    void OnUpdate() override;
    void Draw(engine::View& view) const override;

private:
    float opacity = 0;
};
