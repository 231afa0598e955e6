// The ball models that stand on offers, always in the set that the player is wearing.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectTemplate.h"
#include "offers/balls/BallSpriteInfo.h"

class ExtraBallRewardedManager;

// A ball's model without its shadow and its trail.
engine::SceneObject& MakeBallIcon(const engine::ObjectTemplate& look, engine::SceneObject& parent);
// Puts a new model in the place of `icon`. A set that the ball has no look for changes nothing.
void ReplaceBallIcon(engine::Ref<engine::SceneObject>& icon, const BallVisualSet& looks);

// Shows the ball that the extra-ball offer gives.
class ExtraBallIconChanger : public engine::Component {
public:
    engine::Ref<ExtraBallRewardedManager> extraBallRewardedManager;
    BallSpriteInfo ballIconInfo;
    engine::Ref<engine::SceneObject> icon;

    virtual PoolType ExtraBallType() const;
    void SetIcon();

    void OnEnable() override;
    void OnStart() override { SetIcon(); }

protected:
    virtual void ReplaceIcons(const BallVisualSet& looks) { ReplaceBallIcon(icon, looks); }
};

// Shows several balls of the lowest level.
class BallIconChanger : public ExtraBallIconChanger {
public:
    std::vector<engine::Ref<engine::SceneObject>> icons;

    PoolType ExtraBallType() const override { return PoolType::Ball1; }

private:
    void ReplaceIcons(const BallVisualSet& looks) override;
};
