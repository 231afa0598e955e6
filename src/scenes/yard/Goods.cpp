/*
 * Builds the objects that are carried or thrown about the yard, each as a template whose mesh is
 * made once and shared by the objects built from it. Crate and coin pass through MakeCarriable,
 * which adds the body, box, layers, toss and saver in one place, so that they handle alike. The
 * thrown coin skips that step: it gets a toss and a pool component, but no body or saver.
 */
#include "scenes/yard/Goods.h"

#include "engine/core/Shared.h"
#include "engine/physics/Rigidbody.h"
#include "library/motion/TwoPointLerp.h"
#include "playfield/pool/PoolObject.h"
#include "scenes/yard/Toys.h"
#include "scenes/yard/YardContent.h"
#include "scenes/yard/YardPlan.h"
#include "stackkit/money/Money.h"
#include "stackkit/production/ConvertableObject.h"
#include "stackkit/saving/DynamicObjectSaveController.h"
#include "stackkit/stacks/CollectablePhysicsController.h"

using namespace engine;
using namespace Toys;
using namespace Tolva::Packages;

namespace {

constexpr Material kGold{.gloss = 0.7f, .emission = 0.3f};

// Builds one corner post with the two slats beside it, then turns that quarter by 0, 90, 180 and
// 270 degrees to close the box.
Mesh CrateMesh() {
    Mesh crate = Block({0.58f, 0.36f, 0.58f}, {0, -0.05f, 0}, 0xA8692F);
    for (int side = 0; side < 4; ++side) {
        Mesh wall = Block({0.1f, 0.46f, 0.1f}, {0.28f, 0, 0.28f}, 0xD99145);
        for (const float y : {-0.12f, 0.1f}) {
            wall.Add(Block({0.56f, 0.16f, 0.04f}, {0, y, 0.3f}, 0xF5BE72));
        }
        wall.Add(Blob(Vector3(0.135f), {0.125f, 0.17f, 0.125f}, side == 0 ? 0xFF6A45 : 0xF23A3A, 8));
        crate.Add(wall.Rotate({0, 90 * side, 0}));
    }
    crate.litByVertex = true;
    return crate;
}

Mesh CoinMesh() {
    Mesh coin =
        Shapes::Cylinder(0.25f, 0.12f, 14).Paint([](Vector3 at) { return Color::Hex(at.y > 0 ? 0xFFD83D : 0xE88F0C); });
    // At 0.128 high against the rim's 0.12, the inner drum stands 0.004 proud of both faces. Equal
    // heights would make the faces coincide and flicker.
    coin.Add(Drum(0.185f, 0.128f, Vector3(0), 0xF5AE16, 12));
    coin.Add(StarTile(0.14f, 0.01f).Move({0, 0.072f, 0}).Paint(Color::Hex(0xFFF0A0)));
    coin.litByVertex = true;
    return coin;
}

TwoPointLerp& AddToss(SceneObject& object) {
    auto& toss = object.AddComponent<TwoPointLerp>();
    toss.lerpTime = 0.35f;
    toss.reachDistance = 0.3f;
    toss.isTargetMoving = true;
    return toss;
}

struct Handling {
    Vector3 size;
    int looseLayer;
    int heldLayer;
    DynamicObjectType kind;
};

// Finds the object through `item`, so the Stackable must already be added. The saver is returned
// because Money keeps a reference to it.
DynamicObjectSaveController& MakeCarriable(Stackable& item, const Handling& handling) {
    SceneObject& object = item.GetObject();
    object.layer = handling.looseLayer;
    object.AddComponent<Rigidbody>().freezeRotation = true;
    object.AddComponent<BoxCollider>().size = handling.size;
    auto& physics = object.AddComponent<CollectablePhysicsController>();
    physics.Layer.Set(handling.looseLayer);
    physics.CollectedLayer.Set(handling.heldLayer);
    // The item has a Rigidbody, so its toss moves in step with the physics. The thrown coin has
    // none and keeps the default.
    AddToss(object).updateType = Tolva::UpdateType::FixedUpdate;

    auto& saver = object.AddComponent<DynamicObjectSaveController>();
    saver.type = handling.kind;
    saver.stackable = item;
    saver.save = true;
    return saver;
}

}  // namespace

ObjectTemplate CrateTemplate() {
    return {"Crate", [mesh = CrateMesh().Share()](SceneObject& crate) {
                MakeCarriable(
                    crate.AddComponent<Stackable>(),
                    {{0.62f, 0.46f, 0.62f}, YardLayer::kLooseCrate, YardLayer::kHeldCrate, DynamicObjectType::None});
                crate.AddComponent<ConvertableObject>();
                AddModel(crate, "Model", mesh, {.gloss = 0.2f, .emission = 0.2f});
            }};
}

ObjectTemplate CoinTemplate() {
    return {"Coin", [mesh = CoinMesh().Share()](SceneObject& coin) {
                auto& money = coin.AddComponent<Money>();
                // Read when a coin is built, not when the template is made.
                money.value = Shared<YardContent>().coinValue;
                money.saveController = MakeCarriable(
                    money,
                    {{0.44f, 0.13f, 0.44f}, YardLayer::kLooseCoin, YardLayer::kHeldCoin, DynamicObjectType::Money});
                AddModel(coin, "Model", mesh, kGold);
            }};
}

ObjectTemplate ThrownCoinTemplate() {
    return {"ThrownCoin", [mesh = CoinMesh().Scale(Vector3(0.8f)).Share()](SceneObject& coin) {
                coin.AddComponent<PoolObject>().poolType = PoolType::Money;
                AddToss(coin);
                AddModel(coin, "Model", mesh, kGold).castsShadows = false;
                // Built switched off, so it stays unseen until something activates it.
                coin.SetActive(false);
            }};
}
