// The progress points that open each stage.
#pragma once

#include <vector>

#include "template/Singleton.h"

class ProgressionValues : public Tolva::Singleton<ProgressionValues> {
public:
    // By stage index, and never empty. The last entry serves every later stage.
    std::vector<int> progressions;

    int GetProgression() const;
};
