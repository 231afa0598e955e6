/*
 * Both read the host's present size at each call and keep no copy.
 */
#include "engine/system/Screen.h"

#include "engine/core/Shared.h"
#include "engine/system/Host.h"

namespace engine::Screen {

int Width() {
    return Shared<Host>().screenSize.x;
}

Vector2 Size() {
    return Shared<Host>().screenSize;
}

}  // namespace engine::Screen
