// What stages and bonus stages have in common. Builders that come later find these managers with engine::FindFirst.
#pragma once

#include "scenes/stage/StageContext.h"

struct Playfield;

// The canvas with its layers, the template's managers and the panel sorter.
StageContext BuildStageFrame(int index);

// The economy's managers and tables, the play area, the speed bar, the money and the tickets.
void BuildStageCore(const StageContext& stage, const Playfield& playfield);
