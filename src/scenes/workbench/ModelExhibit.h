#pragma once

#include "engine/core/SceneObject.h"

// The workbench's camera and its table of models: a ball between two springs, every shape and finish, and particles.
engine::SceneObject& BuildModelExhibit();
