// Sells merges, for money or through the free offer. Nothing is charged, spent or counted for a merge that cannot
// happen. Its own object stays active; `parent` is the part that is shown and hidden.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class BallMergeController;
class BallsManager;
class RewardedUpgradeManager;
class Upgrade;

class MergeButtonController : public engine::Component {
public:
    engine::Ref<BallsManager> ballsManager;
    engine::Ref<BallMergeController> ballMergeController;
    engine::Ref<RewardedUpgradeManager> rewardedManager;
    engine::Sprite activateSprite;
    engine::Sprite deactivateSprite;
    engine::Ref<engine::Image> buttonImage;
    engine::Ref<engine::Text> costText;
    // Taken from its own object when none is given.
    engine::Ref<engine::Button> _button;
    int neededMoneyAmountToMerge = 100;
    // The free offer is showing.
    bool isFree = false;
    bool isMerging = false;
    engine::Ref<engine::SceneObject> parent;
    // Dimmed to the alpha at the same place while the button cannot be used.
    std::vector<engine::Ref<engine::Image>> images;
    std::vector<float> imageAlphas;

    static ::Upgrade& UpgradeData();
    std::string CostAmountInString() const;
    // Whether a merge is possible and affordable.
    bool CanMerge() const;

    // For money.
    void Merge();
    // For a ticket or an advertisement, after which Upgrade follows.
    void FreeUpgrade();
    void Upgrade();

    // Brings the button in line with the balls and the balance.
    void Setup();
    void CalculateMergeCost();
    void Activate();
    void DeActivate();
    void Show() const { parent->SetActive(true); }
    void Hide() const { parent->SetActive(false); }
    void HideWhenHaveEnoughMoney() const;
    void SetCostText(std::string_view text) const;
    void SetTextWhileMerging() const { SetCostText("MERGING"); }
    void StartMerging() { isMerging = true; }
    void StopMerging();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

private:
    void Buy(bool free);
    void SetUsable(bool usable);
};
