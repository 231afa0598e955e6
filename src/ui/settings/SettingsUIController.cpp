/*
 * Opens and closes the panel with tweens. Switch flips `panelEnabled` and calls the matching
 * method; calling EnablePanel or DisablePanel directly leaves that flag as it was.
 */
#include "ui/settings/SettingsUIController.h"

#include "engine/tween/Tweens.h"
#include "template/AnalyticsManager.h"

using namespace engine;

void SettingsUIController::Switch() {
    panelEnabled = !panelEnabled;
    if (panelEnabled) {
        EnablePanel();
    } else {
        DisablePanel();
    }
}

void SettingsUIController::EnablePanel() {
    AnalyticsManager::Instance()->Event("UI:Settings:Clicked");
    AnalyticsManager::Instance()->Event("UI:Settings:Shown");
    Transform& panel = settingsPanel->GetTransform();
    // A panel that is still on its way out would otherwise be hidden on arrival.
    Tweens::Kill(panel);
    settingsPanel->SetActive(true);
    // Closing leaves the panel shrunken and away from the middle, so both are reset before it
    // grows.
    panel.SetLocalScale(Vector3(0));
    panel.SetLocalPosition(Vector3(0));
    Tweens::Scale(panel, Vector3(1), openTime);
    Switched(true);
}

void SettingsUIController::DisablePanel() {
    AnalyticsManager::Instance()->Event("UI:Settings:Close");
    Transform& panel = settingsPanel->GetTransform();
    Tweens::Kill(panel);
    // A panel caught while growing, say at 0.4, jumps to full size and shrinks from there.
    panel.SetLocalScale(Vector3(1));
    // Hidden only on arrival; the shrinking takes the same `openTime`.
    Tweens::Move(panel, GetTransform().Position(), openTime).OnComplete([&panel] {
        panel.GetObject().SetActive(false);
    });
    Tweens::Scale(panel, Vector3(0), openTime);
    Switched(false);
}
