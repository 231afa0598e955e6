/*
 * Gives the SDK's demo component a screen of its own, switched off at first, and a button that
 * flips it on and off.
 */
#include "scenes/workbench/AdExhibit.h"

#include "scenes/kit/Kit.h"
#include "sdk/VortanDemoScript.h"

using namespace engine;

void BuildAdExhibit() {
    SceneObject& screen = Kit::Screen("AdDemo", -1);
    auto& demo = screen.AddComponent<VortanDemoScript>();
    demo.SetEnabled(false);
    Kit::IconButton(screen, "ToggleAdDemo", "movie", Place::BottomLeft(32, 400, 128, 128))
        .button.Clicked.Add({demo, [&demo] { demo.SetEnabled(!demo.IsEnabled()); }});
}
