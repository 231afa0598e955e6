/*
 * Supplies the pieces that the kit's tests share: piles, items, coins, a pool and a walking
 * player, all built in code. The Build functions are templates in the form that `Instantiate`, the
 * pool and the spawners expect, while the other helpers put a finished piece into the scene and
 * return it by reference. A piece can be destroyed during a test, so tests that look at it
 * afterwards hold a `Ref` instead.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "library/motion/TwoPointLerp.h"
#include "playfield/pool/PoolManager.h"
#include "stackkit/money/Money.h"
#include "stackkit/player/Player.h"
#include "stackkit/player/PlayerController.h"
#include "stackkit/saving/DynamicObjectSaveController.h"
#include "stackkit/stacks/CollectablePhysicsController.h"
#include "stackkit/stacks/StackPoint.h"
#include "support/Near.h"
#include "template/TemplateTest.h"

// The template's managers with a loaded save, and short ways to make the kit's pieces.
class KitTest : public TemplateTest {
protected:
    using Stack = Tolva::Packages::Stack;
    using Stackable = Tolva::Packages::Stackable;
    using StackController = Tolva::Packages::StackController;
    using Type = Tolva::Packages::StackItemType;

    static constexpr int kCoinValue = 5;

    KitTest() { Load(); }

    static float Balance() { return SaveManager::Instance()->GetMoney(); }

    template <class Controller = StackController>
    static Controller& Pile(int capacity = 10) {
        // The stack and its controller share one object, and the template parameter lets a test
        // choose a special controller, such as the one for money.
        auto& stack = Add<Stack>();
        stack.capacity = capacity;
        return stack.GetObject().AddComponent<Controller>();
    }

    // Without a body or a mover, so it is attached the moment that it is added.
    static Stackable& Put(StackController& pile, Type type = Type::None) {
        auto& item = Add<Stackable>();
        item._itemType = type;
        pile.AddToStack(item);
        return item;
    }

    // Money with a body, a mover and a save controller.
    static void BuildCoin(engine::SceneObject& object) {
        // Without gravity a coin stays where the test puts it.
        object.AddComponent<engine::Rigidbody>().useGravity = false;
        object.AddComponent<engine::SphereCollider>().radius = 0.2f;
        object.AddComponent<CollectablePhysicsController>();
        auto& mover = object.AddComponent<Tolva::Packages::TwoPointLerp>();
        // A coin needs 0.2 seconds of fixed updates to move to its place; tests that cannot wait
        // call `AddToStackImmediately`.
        mover.lerpTime = 0.2f;
        mover.updateType = Tolva::UpdateType::FixedUpdate;
        auto& money = object.AddComponent<Money>();
        money.value = kCoinValue;
        money.saveController = object.AddComponent<DynamicObjectSaveController>();
        money.saveController->type = DynamicObjectType::Money;
        // Money and save controller refer to each other, and both links have to be set by hand
        // here.
        money.saveController->stackable = money;
    }

    static Money& Coin() { return *engine::Instantiate({"Coin", BuildCoin}).GetComponent<Money>(); }

    static void BuildPooledCoin(engine::SceneObject& object) {
        BuildCoin(object);
        auto& pooled = object.AddComponent<PoolObject>();
        pooled.poolType = PoolType::Money;
        object.GetComponent<Money>()->poolObj = pooled;
        // Pooled coins are built inactive; the pool hands them out later.
        object.SetActive(false);
    }

    static PoolManager& CoinPool() {
        // The scope spans adding the manager and filling its list. The pool's one coin must exist
        // as soon as this function returns, since a saving test reads `passiveObjects[0]` without
        // a frame in between.
        const engine::BuildScope building;
        auto& manager = Add<PoolManager>();
        manager.pools.push_back({{"Coin", BuildPooledCoin}, 1, PoolType::Money});
        return manager;
    }

    // A kinematic character that carries up to three items.
    static Player& Walker() {
        // The player is put on the pile's own object, so it carries items on the stack made here.
        engine::SceneObject& object = Pile(3).GetObject();
        object.AddComponent<engine::Rigidbody>().isKinematic = true;
        auto& player = object.AddComponent<Player>();
        player._playerController = object.AddComponent<PlayerController>();
        return player;
    }

    template <class T>
    static T& WithTrigger(engine::SceneObject& object) {
        // The trigger is there before the component that reacts to it is added.
        object.AddComponent<engine::BoxCollider>().isTrigger = true;
        return object.AddComponent<T>();
    }
};
