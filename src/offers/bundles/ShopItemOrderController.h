// Puts the shop's rows in the order that remote configuration asks for.
#pragma once

#include <vector>

#include "engine/core/SceneSingleton.h"

struct ShopItemOrderData {
    // Row by row, the place to move it to. Each move shifts the rows that were moved before it.
    std::vector<int> ShopItemSiblingIndexes;
};

class ShopItemOrderController : public engine::SceneSingleton<ShopItemOrderController> {
public:
    const ShopItemOrderData* orderData = nullptr;
    std::vector<engine::Ref<engine::SceneObject>> ShopItems;

    void OnStart() override;
};
