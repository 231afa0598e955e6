// One set of looks, as the shop and the bundles know it.
#pragma once

#include <string>

struct BallSetData {
    // Its place in every level's list of looks.
    int id = 0;
    // What the analytics call it.
    std::string packName;
};
