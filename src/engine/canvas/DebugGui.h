// Immediate-mode buttons for test screens: ask for them in every frame in which they should be there.
// They lie over every canvas. Areas are pixels from the screen's top left corner.
#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace engine::DebugGui {

struct Area {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

struct Style {
    Color background = kBlack;
    int fontSize = 20;
};

// True once for each click.
bool Button(const Area& area, std::string_view label, const Style& style = {});

}  // namespace engine::DebugGui
