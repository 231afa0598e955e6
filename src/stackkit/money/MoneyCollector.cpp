/*
 * Handles money touching the trigger: the piece starts shrinking while it is claimed toward this
 * object, and once the claim completes it is credited and put away. A piece that belongs to a pool
 * is reset and despawned, any other is destroyed.
 */
#include "stackkit/money/MoneyCollector.h"

#include "engine/tween/Tweens.h"
#include "playfield/pool/PoolObject.h"
#include "stackkit/money/Money.h"
#include "stackkit/player/Player.h"
#include "stackkit/saving/DynamicObjectSaveController.h"
#include "stackkit/stacks/CollectablePhysicsController.h"

using namespace engine;

namespace {

constexpr float kShrinkTime = 2;

}  // namespace

void MoneyCollector::OnCreate() {
    player = GetObject().GetComponentInParent<Player>();
}

void MoneyCollector::OnTriggerEnter(Collider& other) {
    const Ref<Money> money = other.GetComponent<Money>();
    if (!money) {
        return;
    }
    // Begun first, because money without a mover is back in its pool, at full size, before the claim returns.
    const Tween shrink = Tweens::Scale(money->GetTransform(), Vector3(0), kShrinkTime);
    if (!money->Claim(GetTransform(), Vector3(0), {this, [this, money] { Pocket(*money); }})) {
        // A refused claim leaves the piece in the scene, so it must not go on shrinking.
        shrink.Kill();
    }
}

void MoneyCollector::Pocket(Money& money) const {
    // Credited first, while the piece still holds its value and has not been destroyed or
    // despawned.
    player->CollectMoney(money);
    if (!money.poolObj) {
        Destroy(money.GetObject());
        return;
    }
    // The tween has to die before the scale is restored, or it would go on shrinking a piece that
    // is already back in the pool.
    Tweens::Kill(money.GetTransform());
    money.GetTransform().SetLocalScale(Vector3(1));
    if (money.physicsController) {
        money.physicsController->ResetPhysics();
    }
    if (money.saveController) {
        money.saveController->DisableSave();
    }
    money.poolObj->Despawn();
}
