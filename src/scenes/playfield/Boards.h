// Boards of springs. Every couple has a lane of its own through the centre and keeps it as the board grows; each stage
// puts its couples half-way between the earlier ones. So any number of balls is spread over the whole figure, and a
// pattern's constant is the m of the rose r = cos(m * angle) that they draw.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "scenes/playfield/PlayfieldContent.h"

class Spring;

// Tells the arena which outline to take.
class BoardOutline : public engine::Component {
public:
    BoardShape shape;
};

engine::ObjectTemplate BoardTemplate(const BoardShape& shape, int stageCount = 7);
// The shapes of the ordinary stages, in their usual order.
std::vector<engine::ObjectTemplate> StageBoardTemplates();

// An inactive spring that looks along +z. `girths` is its thickness by the highest open stage; the last one holds on.
Spring& AddSpring(engine::SceneObject& parent, float arch, std::vector<float> girths);
