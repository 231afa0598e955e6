/*
 * Moves rows up to the end of the shorter list, so three places for five rows move only the first
 * three.
 */
#include "offers/bundles/ShopItemOrderController.h"

void ShopItemOrderController::OnStart() {
    if (orderData == nullptr) {
        return;
    }
    const std::vector<int>& places = orderData->ShopItemSiblingIndexes;
    for (std::size_t row = 0; row < std::min(places.size(), ShopItems.size()); ++row) {
        if (ShopItems[row]) {
            ShopItems[row]->SetSiblingIndex(places[row]);
        }
    }
}
