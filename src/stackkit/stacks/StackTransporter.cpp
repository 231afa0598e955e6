/*
 * Moves an item from From to To whenever the clock in OnUpdate has passed the interval. The two
 * start methods set one end each, so the other must have been set before, or Transfer returns
 * without doing anything.
 */
#include "stackkit/stacks/StackTransporter.h"

#include "engine/core/Time.h"
#include "stackkit/stacks/StackController.h"

using namespace engine;

namespace Tolva::Packages {

void StackTransporter::Transfer() {
    const Ref<Stack> destination = To ? To->GetStack() : nullptr;
    // All of this is checked before an item is taken, since nothing here puts one back.
    if (!HasItemsToGive() || !destination || !destination->HasCapacity() || !destination->HasLayout()) {
        return;
    }
    welcomeTypes = acceptedTypes;
    std::erase_if(welcomeTypes, [this](StackItemType type) { return !To->Accepts(type); });
    if (const Ref<Stackable> item = From->UnStackLastByType(welcomeTypes, true, 0)) {
        To->AddToStack(*item);
        // Reset only after a real transfer, so a failed try is repeated on the next update.
        // Surplus time is dropped: with an interval of 0.1 and frames of 0.06, an item goes every
        // 0.12.
        lastStackingTime = 0;
        StackTransferred();
    }
}

void StackTransporter::StartTransferFrom(StackController& from) {
    From = from;
    StartTransfer();
}

void StackTransporter::StartTransferTo(StackController& to) {
    To = to;
    StartTransfer();
}

void StackTransporter::OnUpdate() {
    lastStackingTime += Time::Delta();
    if (transferring && lastStackingTime > TransferInterval) {
        Transfer();
    }
}

bool StackTransporter::HasItemsToGive() const {
    return From && From->GetStack() && From->GetStack()->ItemCount() > 0;
}

}  // namespace Tolva::Packages
