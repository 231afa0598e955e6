// One set's place in the shop: buying it, and then selecting it. Buying never selects, and never succeeds without the
// money. It reads the save whenever it is enabled, so it must begin inactive.
#pragma once

#include <string>

#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "playfield/looks/BallSetData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class BallSetButtonManager : public engine::Component {
public:
    // For the select control. It keeps its own sprite unless both are set.
    engine::Sprite selectedSprite;
    engine::Sprite nonSelectedSprite;
    // Both buy.
    engine::Ref<engine::Button> smallButton;
    engine::Ref<engine::Button> bigButton;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Image> selectButtonImage;
    engine::Ref<engine::Image> selectedBackground;
    engine::Ref<engine::Image> selectedCheck;
    BallSetData ballSetData;
    engine::Ref<engine::SceneObject> unlockedObject;
    engine::Ref<engine::SceneObject> lockedObject;
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Text> selectText;
    int price = 0;
    // The set is free for the asking, whatever its price.
    bool claimOnly = false;

    // Whether the set is owned.
    bool UnLock() const;
    virtual void Unlock_Button();
    virtual void Claim() { Unlock_Button(); }
    void CheckPrice() const;

    // The marks do not follow until the ShopManager sets them.
    void SelectThisSet() const;
    void SetSelectButton(bool select) const;
    void SetSelectText(std::string_view text) const;
    // In whole thousands, millions or billions. A price of 1000 or less shows nothing.
    void ChangeCostText(int newPrice) const;

    void SetLockVisual() const;
    void SetUnlockable(bool unlockable) const;
    void UnlockVisual(bool shown) const { unlockedObject->SetActive(shown); }
    void LockVisual(bool shown) const { lockedObject->SetActive(shown); }
    void ActivateButton() const { SetBuyable(true); }
    void DeactivateButton() const { SetBuyable(false); }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

protected:
    bool CanAfford() const;
    void Pay() const;
    void Grant() const;

private:
    void SetBuyable(bool buyable) const;
    void Report(std::string_view control) const;

    std::string _initSelectText;
};
