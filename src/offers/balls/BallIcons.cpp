/*
 * Builds ball models for offers and swaps them when the player's set changes. `SetIcon` runs at
 * the start and on `BallVisualChanged`, finds the looks for the ball's type and hands them to
 * `ReplaceIcons`, which a derived class overrides to change several icons instead of one.
 */
#include "offers/balls/BallIcons.h"

#include "engine/core/Log.h"
#include "offers/balls/ExtraBallRewardedManager.h"
#include "playfield/balls/BallTrailManager.h"
#include "playfield/looks/BallVisualSet.h"
#include "playfield/looks/BallsVisualManager.h"
#include "template/events/Events.h"

using namespace engine;

SceneObject& MakeBallIcon(const ObjectTemplate& look, SceneObject& parent) {
    SceneObject& model = Instantiate(look, parent);
    if (const auto shadow = model.GetComponentInChildren<BallShadowSettings>()) {
        shadow->OpenCloseShadow(false);
    }
    if (const auto trail = model.GetComponent<BallTrailManager>()) {
        trail->DisableTrail();
    }
    return model;
}

void ReplaceBallIcon(Ref<SceneObject>& icon, const BallVisualSet& looks) {
    const int set = BallsVisualManager::Instance()->CurrentVisualIndex();
    // The set is chosen for the whole game, while this ball has its own list of looks. With three
    // looks, sets 0 to 2 pass, and for others the old model stays.
    if (set < 0 || set >= std::ssize(looks.ballVisuals)) {
        Log::Warning("There is no {} visual.", set);
        return;
    }
    SceneObject& model = MakeBallIcon(looks.ballVisuals[set].levelPrefab, *icon->Parent());
    // `old` refers into the present icon, so its placement must be copied before that icon is
    // destroyed.
    const Transform& old = icon->GetTransform();
    model.GetTransform().SetLocalPosition(old.LocalPosition());
    model.GetTransform().SetLocalRotation(old.LocalRotation());
    model.GetTransform().SetLocalScale(old.LocalScale());
    Destroy(icon);
    // The caller's reference moves to the new model, which the next change will then replace.
    icon = model;
}

void ExtraBallIconChanger::OnEnable() {
    Listen(On<BallVisualChanged>(), &ExtraBallIconChanger::SetIcon);
}

PoolType ExtraBallIconChanger::ExtraBallType() const {
    return extraBallRewardedManager->ballType;
}

void ExtraBallIconChanger::SetIcon() {
    if (const BallVisualSet* looks = ballIconInfo.Find(ExtraBallType())) {
        ReplaceIcons(*looks);
    } else {
        Log::Info("Icon object can't found.");
    }
}

void BallIconChanger::ReplaceIcons(const BallVisualSet& looks) {
    // Taken by reference, because `ReplaceBallIcon` writes the new model back; with a copy the
    // list would keep the destroyed ones.
    for (Ref<SceneObject>& each : icons) {
        ReplaceBallIcon(each, looks);
    }
}
