#pragma once

// The workbench's camera and its table of models: a ball between two springs, every shape and finish, and particles.
void BuildModelExhibit();
