#pragma once

#include <string>

#include "scenes/playfield/Playfield.h"

// What a stage is called in the list of scenes.
std::string StageSceneName(int index);

// The one builder of all six stages.
void BuildStage(const PlayfieldOptions& options);
