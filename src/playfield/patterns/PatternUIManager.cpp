/*
 * Copies shared pattern data into the cards; a card of unknown type keeps its own.
 */
#include "playfield/patterns/PatternUIManager.h"

#include "playfield/patterns/PatternUIElement.h"

void PatternUIManager::SetAllPatternInfo() const {
    for (const auto& element : elements) {
        // A reference, so the card itself changes.
        PatternInfo& shown = element->info.patternInfo;
        if (const PatternInfo* const known = patternData.Find(shown.patternType)) {
            shown = *known;
        }
    }
}
