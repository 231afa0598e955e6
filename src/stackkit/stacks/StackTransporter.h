// While it is switched on, hands one item at a time from one stack to another. It takes only what the destination has
// room for and accepts. Its clock runs on while nothing moves, so the first item after a pause goes at once.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "stackkit/stacks/StackItemType.h"

namespace Tolva::Packages {

class StackController;

class StackTransporter : public engine::Component {
public:
    engine::Ref<StackController> From;
    engine::Ref<StackController> To;
    std::vector<StackItemType> acceptedTypes;
    float TransferInterval = 0;

    engine::Signal<> StackTransferred;

    virtual void Transfer();

    void StartTransferFrom(StackController& from);
    void StartTransferTo(StackController& to);
    void StartTransfer() { transferring = true; }
    void StopTransfer() { transferring = false; }

    void OnUpdate() override;

protected:
    bool HasItemsToGive() const;

    float lastStackingTime = 0;

private:
    bool transferring = false;
    std::vector<StackItemType> welcomeTypes;
};

}  // namespace Tolva::Packages
