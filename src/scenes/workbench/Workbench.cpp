/*
 * Places the audio listener and runs the exhibits' builders in turn, the library exhibits taking
 * what the model exhibit returns.
 */
#include "scenes/workbench/Workbench.h"

#include "engine/audio/AudioListener.h"
#include "scenes/workbench/AdExhibit.h"
#include "scenes/workbench/LibraryExhibits.h"
#include "scenes/workbench/ModelExhibit.h"
#include "scenes/workbench/WidgetExhibit.h"
#include "scenes/workbench/WorkbenchControls.h"

using namespace engine;

void BuildWorkbench() {
    SceneObject::Create("Listener").AddComponent<AudioListener>();
    BuildLibraryExhibits(BuildModelExhibit());
    BuildWorkbenchControls();
    BuildAdExhibit();
    // Looks up a TrailRenderer while building, so whatever makes one has to run earlier.
    BuildWidgetExhibit();
}
