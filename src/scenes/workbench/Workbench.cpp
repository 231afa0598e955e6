#include "scenes/workbench/Workbench.h"

#include "engine/audio/AudioListener.h"

using namespace engine;

void BuildWorkbench() {
    SceneObject::Create("Listener").AddComponent<AudioListener>();
}
