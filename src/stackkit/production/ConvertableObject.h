// Says what a converter makes of this item.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"

class ConvertableObject : public engine::Component {
public:
    // How many new items it becomes.
    int value = 1;
    int level = 0;
    // Money when empty.
    engine::ObjectTemplate ConvertTo;
};
