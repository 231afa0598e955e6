// An upgrade card. It is active while affordable, offers the free path while only the money is short and its free offer
// is usable, and offers nothing at its last level. A RewardedUpgradeManager must sit on the same object.
#pragma once

#include <vector>

#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "template/upgrades/UpgradeType.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine
class RewardedUpgradeManager;
class Upgrade;

class UpgradeButton : public engine::Component {
public:
    UpgradeType upgradeType = UpgradeType::SpeedUpgrade;
    // When not set, that of the stage's table; looked up once.
    engine::Ref<::Upgrade> _upgrade;
    // When not set, that of the same object.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::SceneObject> maxText;
    bool bonusStage = false;

    // All optional.
    engine::Ref<engine::Text> UpgradeName;
    engine::Ref<engine::Text> Description;
    engine::Ref<engine::Text> UpgradeLevel;
    engine::Ref<engine::Text> UpgradeCost;
    engine::Ref<engine::Image> buttonImage;
    engine::Sprite activateSprite;
    engine::Sprite deactivateSprite;
    // While the card is inactive, each image has the alpha of the same index.
    std::vector<engine::Ref<engine::Image>> images;
    std::vector<float> imageAlphas;
    // What Hide moves, and where to.
    engine::Ref<engine::RectTransform> cardRect;
    engine::Vector2 targetPos{0};

    bool isFree = false;
    // Cleared by an offer that is cooling down, so that money alone does not light the card.
    bool activateWhenMoneyEnough = true;

    virtual engine::Ref<::Upgrade> UpgradeData();
    virtual void SetupButton();
    // The tap, on the card or on its free button.
    virtual void Upgrade();
    virtual void FreeUpgrade();
    virtual void RewardedUpgrade();

    void UpdateStatus() { SetupButton(); }
    void EnableRewardedButton(bool enable);
    void Activate() { SetLook(true); }
    void DeActivate() { SetLook(false); }
    void EnableMaxText() const { maxText->SetActive(true); }
    void DisableMaxText() const { maxText->SetActive(false); }
    void Hide();
    void Reveal() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

protected:
    // Whether there is a level left, and for a ball a place on the board.
    bool HasMoreToGive();
    // Name, description and level.
    void ShowCaptions();
    void ShowCost(int cost) const;
    // Applies the upgrade, with the sound of a purchase.
    void Buy(bool free, bool inBonusStage);

    engine::Ref<RewardedUpgradeManager> rewardedManager;

private:
    void SetLook(bool active);

    engine::Vector2 _initPos{0};
};
