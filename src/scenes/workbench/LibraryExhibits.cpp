/*
 * Sets up the library's coroutine helper and a screen with a frame counter and two buttons. One
 * button opens the colour sheet, the other swaps the given models for the motion exhibit. Both
 * exhibits are built right away and merely switched on and off, so they keep their objects between
 * visits.
 */
#include "scenes/workbench/LibraryExhibits.h"

#include "library/diagnostics/FPSCounter.h"
#include "library/routines/CoroutineHelper.h"
#include "scenes/kit/Kit.h"
#include "scenes/workbench/ColorExhibit.h"
#include "scenes/workbench/MotionExhibit.h"

using namespace engine;
using Tolva::Utilities::FPSCounter;

void BuildLibraryExhibits(SceneObject& models) {
    SceneObject::Create("Routines").AddComponent<Tolva::Helpers::CoroutineHelper>();
    SceneObject& screen = Kit::Screen("Library", -1);

    Text& rate =
        Kit::Label(screen, "", Place::Top(0, 344, 400, 48),
                   {.size = Theme::kSmallText, .color = kWhite, .outlined = true, .icon = Sprite::Icon("speed")});
    rate.GetObject().AddComponent<FPSCounter>().mode = FPSCounter::Modes::InstantAndMovingAverage;

    // The sheet goes on a screen of order 1 and the buttons on one of order -1, which keeps the
    // open sheet in front of them.
    SceneObject& colors = BuildColorExhibit(Kit::Screen("Colours", 1));
    Kit::IconButton(screen, "OpenColours", "colorize", Place::TopLeft(32, 196, 128, 128))
        .button.Clicked.Add({colors, [&colors] { colors.SetActive(true); }});

    SceneObject& motion = BuildMotionExhibit();
    // Starts hidden, so that the models alone are on show and the swap below has one of each state
    // to work with.
    motion.SetActive(false);
    Kit::IconButton(screen, "SwapExhibit", "animation", Place::TopRight(32, 196, 128, 128))
        .button.Clicked.Add({motion, [&models, &motion] {
                                 // The models must take the motion exhibit's old state before that
                                 // is flipped. In the other order both would end up shown, or both
                                 // hidden.
                                 models.SetActive(motion.IsActiveSelf());
                                 motion.SetActive(!motion.IsActiveSelf());
                             }});
}
