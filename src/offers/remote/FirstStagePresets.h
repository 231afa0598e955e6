// Five other ways for the game to begin: the first stage's balls, its prices and how soon it is finished.
#pragma once

// Rewrites the scene's tables for version 1 to 5. Any other number changes nothing.
void ApplyFirstStagePreset(float version);
