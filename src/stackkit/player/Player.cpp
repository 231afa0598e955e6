/*
 * Ties the character to the saved balance, its carried stack and its walking speed. Both
 * collecting and spending go through one helper that saves the new balance and announces it, and
 * the player's own signal follows. Coins and items sent away fly by their movement behaviour,
 * whose final handler returns the coin to its pool or destroys the item. The stack is looked up on
 * creation, and its free room switches the capacity warning each frame.
 */
#include "stackkit/player/Player.h"

#include <algorithm>

#include "library/motion/MovementBehaviour.h"
#include "playfield/pool/PoolManager.h"
#include "stackkit/money/Money.h"
#include "stackkit/player/PlayerController.h"
#include "stackkit/stacks/CollectablePhysicsController.h"
#include "template/UIManager.h"
#include "template/events/Events.h"
#include "template/flow/SceneController.h"
#include "template/save/SaveManager.h"
#include "template/upgrades/Upgrade.h"

using namespace engine;
using namespace Tolva::Packages;

namespace {

// The save is updated before the event is raised, so listeners read the new balance. A negative
// amount is a payment.
void ChangeBalance(int by) {
    SaveManager& save = *SaveManager::Instance();
    save.SetMoney(save.GetMoney() + static_cast<float>(by));
    Raise<MoneyChanged>();
}

}  // namespace

void Player::CollectMoney(const Money& money) {
    ChangeBalance(money.value);
    MoneyCollected();
}

bool Player::SpendMoney(int amount) {
    // A balance equal to the amount is enough: with 5 saved, spending 5 succeeds and leaves 0.
    if (SaveManager::Instance()->GetMoney() < static_cast<float>(amount)) {
        return false;
    }
    ChangeBalance(-amount);
    MoneySpent();
    return true;
}

void Player::Send3DMoneyTo(Vector3 target) const {
    const Ref<PoolManager> pools = PoolManager::Instance();
    const Transform& own = GetTransform();
    // No balance changes here, so when there is no pool manager or no coin to be had, only the
    // show is missing.
    if (const Ref<PoolObject> coin = pools ? pools->Spawn(PoolType::Money, own.Position(), own.Rotation()) : nullptr) {
        coin->GetComponent<MovementBehaviour>()->MoveTo(target, Vector3(0), nullptr, nullptr,
                                                        {coin, &PoolObject::Despawn});
    }
}

bool Player::SendStackableTo(Stack::Types types, Vector3 targetPos, Vector3 targetRot, Handler<> onComplete) const {
    const Ref<Stackable> item = _stackController->UnStackLastByType(types, true, 0);
    // Leaving here means `onComplete` is never called.
    if (!item) {
        return false;
    }
    // Physics is off before the flight starts, so that the mover alone steers the item.
    item->GetPhysicsController()->DisablePhysics();
    const auto arrive = [item, onComplete = std::move(onComplete)] {
        // The caller's handler runs first, while the item still exists.
        onComplete();
        Destroy(item->GetObject());
    };
    item->movementBehaviour->MoveTo(targetPos, targetRot, nullptr, nullptr, {item, arrive});
    return true;
}

void Player::UpdateSpeedFromSave() const {
    // An empty table must leave here, because the clamp below needs an upper bound of at least 1.
    if (!MovementSpeedUpgrade || MovementSpeedUpgrade->upgradeData.empty()) {
        return;
    }
    const int level = SaveManager::Instance()->GetUpgradeLevelByUpgradeType(UpgradeType::SpeedUpgrade,
                                                                            SceneController::CurrentStage());
    const std::vector<UpgradeData>& rows = MovementSpeedUpgrade->upgradeData;
    // Levels count from 1 and rows from 0. With five rows, level 1 reads row 0, level 9 is clamped
    // to 5 and reads row 4, and level 0 is raised to 1.
    _playerController->movementSpeed = rows[std::clamp(level, 1, static_cast<int>(rows.size())) - 1].value;
}

void Player::ReadTruck() {
    _stackController = GetObject().GetComponentInChildren<StackController>();
    // Without a controller the stack is null, and `OnUpdate` then leaves the warning alone.
    stack = _stackController ? _stackController->GetStack() : nullptr;
}

void Player::OnEnable() {
    Listen(On<SpeedUpgraded>(), &Player::UpdateSpeedFromSave);
}

void Player::OnUpdate() {
    if (!stack) {
        return;
    }
    if (stack->HasCapacity()) {
        UIManager::Instance()->HideCapacityWarning();
    } else {
        UIManager::Instance()->ShowCapacityWarning();
    }
}
