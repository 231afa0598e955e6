#pragma once

#include "engine/core/SceneObject.h"

// A hidden sheet with the colour pickers and the fades.
engine::SceneObject& BuildColorExhibit(engine::SceneObject& screen);
