// Boards of springs. Every couple has a lane of its own through the centre and keeps it as the board grows; each stage
// puts its couples half-way between the earlier ones. So any number of balls is spread over the whole figure, and a
// pattern's constant is the m of the rose r = cos(m * angle) that they draw.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "playfield/springs/OppositeSprings.h"
#include "scenes/playfield/PlayfieldContent.h"

// Tells the arena which outline to take.
class BoardOutline : public engine::Component {
public:
    BoardShape shape;
};

engine::ObjectTemplate BoardTemplate(const BoardShape& shape, int stageCount = 7);
// The shapes of the ordinary stages, in their usual order.
std::vector<engine::ObjectTemplate> StageBoardTemplates();

inline constexpr float kSpecialPostHeight = 1.7f;
// Two inactive springs on posts, which the arena stands on its wall.
OppositeSprings AddSpecialCouple(engine::SceneObject& parent);
