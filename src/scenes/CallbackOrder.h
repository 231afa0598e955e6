#pragma once

// Fills the one table that orders callbacks between the game's component types.
void SetCallbackOrder();
