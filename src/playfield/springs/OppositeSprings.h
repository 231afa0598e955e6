// A couple: the two springs that one ball runs between.
#pragma once

#include <array>

#include "engine/core/Ref.h"

class Spring;

struct OppositeSprings {
    std::array<engine::Ref<Spring>, 2> oppositeSprings;

    // No couple.
    OppositeSprings() = default;
    OppositeSprings(engine::Ref<Spring> first, engine::Ref<Spring> second) : oppositeSprings{first, second} {}

    explicit operator bool() const { return oppositeSprings[0] && oppositeSprings[1]; }
    friend bool operator==(const OppositeSprings&, const OppositeSprings&) = default;
};
