// Keeps its active children in a row or a column, each at its own size, and closes the gaps that hidden ones leave.
#pragma once

#include "engine/canvas/CanvasElement.h"

namespace engine {

class LineLayout final : public CanvasElement {
public:
    // A row runs to the right and a column downward. Across that direction the children keep their placement.
    enum class Direction { Row, Column };

    Direction direction = Direction::Column;
    float spacing = 0;
    // Before the first child and after the last.
    float padding = 0;
    // Whether the rectangle takes the line's length. Otherwise the line is centred in it.
    bool fitsContent = false;

    // Happens by itself when enabled and late in every frame.
    void Arrange();

    void OnEnable() override { Arrange(); }
    void OnLateUpdate() override { Arrange(); }
};

}  // namespace engine
