/*
 * Sets the pitch anew only when the screen size changes, so drags last.
 */
#include "scenes/playfield/CameraTilt.h"

#include "engine/system/Screen.h"
#include "playfield/view/CameraRotateManager.h"

using namespace engine;

void CameraTilt::Fit() {
    const Vector2 screen = Screen::Size();
    if (screen == fittedScreen || screen.x <= 0) {
        return;
    }
    fittedScreen = screen;
    // Height over width of 16:9 gives 44.5 degrees, 18:9 gives 60.
    drag->maxValuesX = Lerp(44.5f, 60.0f, InverseLerp(16.0f / 9, 18.0f / 9, screen.y / screen.x));
    GetTransform().SetLocalEuler({drag->maxValuesX, GetTransform().LocalEuler().y, 0});
}
