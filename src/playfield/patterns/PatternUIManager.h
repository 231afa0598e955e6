// Holds the pattern cards.
#pragma once

#include <vector>

#include "playfield/patterns/PatternInfo.h"
#include "template/Singleton.h"

class PatternUIElement;

class PatternUIManager : public Tolva::Singleton<PatternUIManager> {
public:
    PatternData patternData;
    std::vector<engine::Ref<PatternUIElement>> elements;

    // Fills in each card from `patternData`, going by the card's type.
    void SetAllPatternInfo() const;
};
