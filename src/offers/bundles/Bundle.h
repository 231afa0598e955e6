// A named set of things that are granted together, on a card or in the shop. It reads the save when it is enabled.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
}

class BundleItem;

class Bundle : public engine::Component {
public:
    std::string bundleName;
    // Whether it is on offer while a one-time item is missing, rather than until its name is in the save.
    bool checkContent = false;
    std::vector<engine::Ref<BundleItem>> bundleItems;
    // Interactable exactly while it can be had.
    std::vector<engine::Ref<engine::Button>> buttons;
    engine::Signal<> Claimed;

    bool CanPurchase() const;
    void Claim();

    void OnEnable() override;

private:
    void RefreshButtons();
};
