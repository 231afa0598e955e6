#pragma once

namespace Tolva {

// Whose axes a move or a turn is measured along: the world's, or those of the thing that moves.
enum class Space { World, Self };

}  // namespace Tolva
