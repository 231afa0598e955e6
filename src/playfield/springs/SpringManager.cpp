/*
 * Stores a board's couples and answers questions about its stages. Stage queries return spans into
 * springStages, so a span must not be kept across a call that adds or clears stages. The indices
 * come from totalSprings, a list separate from the stages.
 */
#include "playfield/springs/SpringManager.h"

#include <algorithm>

#include "playfield/springs/Spring.h"
#include "playfield/springs/SpringController.h"

using namespace engine;

void SpringStage::AddSpring(std::span<const OppositeSprings> couples) {
    for (const OppositeSprings& couple : couples) {
        // Equality heeds the order, so the same two springs swapped count as another couple.
        if (std::ranges::find(oppositeSprings, couple) == oppositeSprings.end()) {
            oppositeSprings.push_back(couple);
        }
    }
}

void SpringStage::RemoveSpring(std::span<const OppositeSprings> couples) {
    for (const OppositeSprings& couple : couples) {
        std::erase(oppositeSprings, couple);
    }
}

int SpringManager::GetOrderIndex(Ref<Spring> spring) const {
    // The first match wins, so a spring listed in two couples takes the lower place.
    const auto found = std::ranges::find_if(totalSprings, [spring](const OppositeSprings& couple) {
        return couple.oppositeSprings[0] == spring || couple.oppositeSprings[1] == spring;
    });
    return found != totalSprings.end() ? static_cast<int>(found - totalSprings.begin()) : -1;
}

std::span<const SpringStage> SpringManager::GetSpringsBetweenTwoStages(int initialStage, int finalStage) const {
    const int first = std::clamp(initialStage, 0, StageCount());
    // On a board of 4 stages, 2 to 9 gives stages 2 and 3, and a start of 4 gives an empty span.
    // The lower bound keeps the length from going negative when the final stage lies before the
    // initial one.
    const int end = std::clamp(finalStage + 1, first, StageCount());
    return SpringStages().subspan(first, end - first);
}

std::span<const SpringStage> SpringManager::GetRestSpring(int start) const {
    return GetSpringsBetweenTwoStages(start, StageCount() - 1);
}

void SpringManager::AddSpringStage(std::span<const OppositeSprings> couples, float distanceFromCenter) {
    springStages.push_back({.distanceFromCenter = distanceFromCenter});
    springStages.back().AddSpring(couples);
}

void SpringManager::SetAllSpringsIndex() const {
    for (const OppositeSprings& couple : totalSprings) {
        for (const Ref<Spring>& spring : couple.oppositeSprings) {
            spring->springController->springIndex = GetOrderIndex(spring);
        }
    }
}
