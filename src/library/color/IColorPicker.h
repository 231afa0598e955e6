/*
 * Lets code read a picked colour without knowing which picker supplies it.
 */
#pragma once

#include "engine/math/Color.h"

namespace Tolva::Packages {

class IColorPicker {
public:
    virtual ~IColorPicker() = default;
    virtual engine::Color GetPickedColor() const = 0;
};

}  // namespace Tolva::Packages
