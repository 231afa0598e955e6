#include "engine/system/Screen.h"

#include "engine/core/Shared.h"
#include "engine/system/Host.h"

namespace engine::Screen {

int Width() {
    return Shared<Host>().screenSize.x;
}

int Height() {
    return Shared<Host>().screenSize.y;
}

Vector2 Size() {
    return Shared<Host>().screenSize;
}

}  // namespace engine::Screen
