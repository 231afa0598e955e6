// Takes the claim of a bonus stage, and runs the mini button that a declined offer shrinks into. It stays active, at
// the mini button's place.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
}

class BonusStageManager;
class UICountDownController;

class BonusStageButtonManager : public engine::Component {
public:
    engine::Ref<UICountDownController> countDownController;
    engine::Ref<BonusStageManager> bonusStageManager;
    // The mini button.
    engine::Ref<engine::SceneObject> visualObject;
    // Not interactable while the offer is closed.
    std::vector<engine::Ref<engine::Button>> buttons;
    // A claim has been paid for, and the game is about to be saved.
    engine::Signal<> ButtonClicked;

    const std::string& BonusStageName() const;
    bool WithAd() const;
    UICountDownController& CountDownController() const;

    // Asks for the claim's price. The mini button is gone even if the advertisement is then not watched.
    void GoToDailyStage(bool isMini);
    // Saves, and leaves for the bonus scene.
    void Claim();
    void SendEvent(bool mini) const;

    // The remote constant scales `targetTime`.
    void StartCountDown(float targetTime, float timer) const;
    void DisableWhenCountDownEnd() { EnableFromSave(false); }
    // Showing the button this way reports that the pop-up was declined; the other way reports nothing.
    void EnableVisualObject(bool enable) const;
    void EnableFromSave(bool enable) const;
    void ActivateButtons() { SetInteractable(true); }
    void DeactivateButtons() { SetInteractable(false); }

    void OnEnable() override;

private:
    void SetInteractable(bool interactable) const;
};
