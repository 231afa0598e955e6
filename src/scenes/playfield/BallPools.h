#pragma once

#include <vector>

#include "playfield/pool/PoolManager.h"
#include "scenes/playfield/Playfield.h"

// A pool for each ball level of the stage, and one for the special ball. New balls are first seen at `birthplace`.
std::vector<PoolManager::ObjectPool> BallPools(const PlayfieldOptions& options, engine::Vector3 birthplace);
