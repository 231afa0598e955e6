// The decorations of the bonus stages. `number` counts those stages from 0.
#pragma once

#include "scenes/kit/Kit.h"

namespace BonusArt {

// A window on the stage: its sky, and its board with balls rolling round. `place` must have a size of its own.
void AddPreview(Kit::Parent parent, int number, const engine::Placement& place);
// Small flags that sway on a string, which sags in `swags` arcs from one top corner of `place` to the other.
void AddBunting(Kit::Parent parent, int number, const engine::Placement& place, int swags, int flagsToASwag);
// A shower and fireworks in the sky behind the board.
void AddFestiveSky(int number);

}  // namespace BonusArt
