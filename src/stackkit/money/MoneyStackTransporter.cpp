/*
 * Takes the last accepted item off the source stack and claims it for the player. The balance
 * grows, and the object is destroyed, only when that claim completes.
 */
#include "stackkit/money/MoneyStackTransporter.h"

#include "engine/core/Log.h"
#include "stackkit/money/Money.h"
#include "stackkit/player/Player.h"

using namespace engine;

void MoneyStackTransporter::Transfer() {
    if (!player || !HasItemsToGive()) {
        return;
    }
    const Ref<Tolva::Packages::Stackable> item = From->UnStackLastByType(acceptedTypes, true, 0);
    if (!item) {
        return;
    }
    // Restarted only once an item has really left the stack.
    lastStackingTime = 0;
    // Whoever listens to the item hears of its handover as a second release.
    item->UnStack();
    const Ref<Money> money = item.As<Money>();
    if (!money) {
        Log::Warning("{} dropped {}, which is not money.", Describe(), item->Describe());
        return;
    }
    // The handler keeps its own payee, so the credit still reaches that player if `player` changes
    // in the meantime.
    const auto credit = [payee = player, money] {
        payee->CollectMoney(*money);
        Destroy(money->GetObject());
    };
    money->Claim(player->GetTransform(), kUp, {player, credit});
}
