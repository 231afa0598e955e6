/*
 * Writes the item count over the capacity when enabled, again at start, and whenever the stack
 * reports a changed amount.
 */
#include "stackkit/player/CapacityCounter.h"

#include <fmt/core.h>

#include "engine/canvas/Text.h"
#include "stackkit/stacks/Stack.h"

void CapacityCounter::ReadCapacity() const {
    capacityText->SetText(fmt::format("{}/{}", playerStack->ItemCount(), playerStack->StackCapacity()));
}

void CapacityCounter::OnEnable() {
    Listen(playerStack->StackAmountChanged, &CapacityCounter::ReadCapacity);
    ReadCapacity();
}
