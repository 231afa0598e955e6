// What a zone binds to, to show the player's upgrade panel.
#pragma once

#include "engine/core/Component.h"
#include "template/UIManager.h"

class PlayerUpgradeArea : public engine::Component {
public:
    void ShowUpgradePanel() const { UIManager::Instance()->ShowPlayerUpgradePanel(); }
    void HideUpgradePanel() const { UIManager::Instance()->HidePlayerUpgradePanel(); }
};
