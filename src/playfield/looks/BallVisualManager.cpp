/*
 * Replaces a ball's model with the look that its level has in the selected set. On being enabled
 * it listens for new selections and also applies the current one, since a selection made while the
 * ball was disabled would otherwise be missed.
 */
#include "playfield/looks/BallVisualManager.h"

#include "engine/core/Log.h"
#include "playfield/looks/BallsVisualManager.h"
#include "template/events/Events.h"

using namespace engine;

void BallVisualManager::SetVisual(int index) {
    if (index < 0 || index >= std::ssize(ballVisuals->ballVisuals)) {
        Log::Info("There is no {} visual.", index);
        return;
    }
    const Transform& old = meshObject->GetTransform();
    SceneObject& model = Instantiate(ballVisuals->ballVisuals[index].levelPrefab, meshObject->Parent());
    model.GetTransform().SetLocalScale(old.LocalScale());
    model.GetTransform().SetLocalPosition(old.LocalPosition());
    model.GetTransform().SetRotation(old.Rotation());
    // Hidden before it is destroyed, so that the old model cannot show beside its successor if its
    // removal takes effect later.
    meshObject->SetActive(false);
    Destroy(meshObject);
    meshObject = model;
}

void BallVisualManager::OnEnable() {
    Listen(On<BallVisualChanged>(), &BallVisualManager::SetVisual);
    if (BallsVisualManager::Instance()) {
        SetVisual(BallsVisualManager::Instance()->CurrentVisualIndex());
    }
}
