#pragma once

#include "engine/core/SceneObject.h"

class BallMergeController;

// The place where balls merge, with its animation and its burst.
void BuildMergeEffects(engine::SceneObject& parent, BallMergeController& merge, engine::Vector3 center);
