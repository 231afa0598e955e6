#pragma once

#include "template/Singleton.h"

namespace Tolva {

// Marks the one object of a scene that stands for the game's volume.
class GameVolumeManager final : public Singleton<GameVolumeManager> {};

}  // namespace Tolva
