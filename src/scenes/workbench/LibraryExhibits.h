#pragma once

#include "engine/core/SceneObject.h"

// The frame counter, a button for the sheet of colour tools, and one that swaps `models` for the motion exhibit.
void BuildLibraryExhibits(engine::SceneObject& models);
