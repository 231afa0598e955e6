#pragma once

#include "engine/core/SceneObject.h"

// A table with the three followers behind a leader that the touch modes steer, the three movers in lanes of their own,
// and a ball that bounces through a trigger.
engine::SceneObject& BuildMotionExhibit();
