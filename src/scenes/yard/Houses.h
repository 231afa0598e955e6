#pragma once

#include <vector>

#include "engine/core/ObjectTemplate.h"

// A shed, a cottage, a farmhouse and a manor, each with its front toward -z.
std::vector<engine::ObjectTemplate> HouseLevels();
