/*
 * Switches a button between usable and dimmed, and between locked and unlocked. The two are set
 * separately, so locking alone leaves the button usable; the NextLevelAchieved event sets both.
 */
#include "economy/progress/LoadLevelButtonManager.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "template/events/Events.h"

using namespace engine;

void LoadLevelButtonManager::NextLevelAchieved() {
    Unlock();
    Activate();
}

void LoadLevelButtonManager::OnCreate() {
    _button = GetComponent<Button>();
    for (const Ref<Image>& image : allImages) {
        // Kept in the order of allImages, which SetLook relies on, so that list must not grow
        // afterwards.
        _imagesAlphas.push_back(image->color.a);
    }
}

void LoadLevelButtonManager::OnEnable() {
    Listen(On<::NextLevelAchieved>(), &LoadLevelButtonManager::NextLevelAchieved);
}

void LoadLevelButtonManager::SetLook(bool usable) {
    constexpr float kDimmed = 0.7f;
    active = usable;
    _button->interactable = usable;
    for (std::size_t i = 0; i < allImages.size(); ++i) {
        // Worked out from the first alpha, so dimming twice does not add up: 0.5 becomes 0.35 each
        // time and returns to 0.5.
        allImages[i]->color.a = _imagesAlphas[i] * (usable ? 1 : kDimmed);
    }
}

void LoadLevelButtonManager::ShowLock(bool locked) const {
    SetActiveIfPresent(lockedObject, locked);
    SetActiveIfPresent(unlockedObject, !locked);
}
