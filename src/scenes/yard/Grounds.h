#pragma once

#include "engine/core/SceneObject.h"

// The lawn with its paths, fence, pond, trees and flowers, and the colliders that say where the player may walk.
void BuildGrounds(engine::SceneObject& world);
