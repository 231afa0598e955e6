// The sets beyond the classic one. Each has a look for every ball level, lowest first.
#pragma once

#include <array>

#include "scenes/looks/Look.h"
#include "scenes/playfield/PlayfieldContent.h"

using PackLooks = std::array<Look, PlayfieldContent::kBallLevels>;

PackLooks SportLooks();
PackLooks ElementalLooks();
PackLooks MonsterLooks();
PackLooks HypnoticLooks();
PackLooks ShinyLooks();
