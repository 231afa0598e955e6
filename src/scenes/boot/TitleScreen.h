#pragma once

namespace engine {
class SceneObject;
}

// The game's name and emblem, which the boot and loading scenes share. Gives back the canvas.
engine::SceneObject& BuildTitleScreen();

// The title over a progress bar, which leads to the scene with the next build index.
void BuildLoadingScene();
