/*
 * Builds the whole yard scene from one call to BuildYard. The layer rules come first, then a
 * YardContext that holds the parent objects and the crate and coin templates and is passed to most
 * of the later builders. The player has to exist before the camera, the save controller and the
 * HUD, since each is handed a reference to it. The template managers come before the HUD and the
 * carry station, which need their UIManager.
 */
#include "scenes/yard/YardScene.h"

#include <array>
#include <utility>

#include "economy/upgrades/UpgradeManager.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/LayerMask.h"
#include "playfield/pool/PoolManager.h"
#include "scenes/common/TemplateManagers.h"
#include "scenes/kit/Kit.h"
#include "scenes/yard/Farmer.h"
#include "scenes/yard/Goods.h"
#include "scenes/yard/Grounds.h"
#include "scenes/yard/Stations.h"
#include "scenes/yard/Tracking.h"
#include "scenes/yard/Works.h"
#include "scenes/yard/YardHud.h"
#include "scenes/yard/YardPlan.h"
#include "scenes/yard/YardSaveController.h"
#include "stackkit/player/Player.h"
#include "stackkit/saving/DynamicObjectSpawner.h"
#include "template/UIManager.h"
#include "template/audio/AudioManager.h"

using namespace engine;

namespace {

// No two of the yard's layers meet but these.
void ArrangeLayers() {
    using namespace YardLayer;
    // The inner loop starts at the outer layer, so each unordered pair is set once, a layer with
    // itself included. The ground is looked for only on the lower side of a pair, so ground layers
    // must be numbered below the loose goods.
    for (int layer = kLawn; layer <= kChute; ++layer) {
        for (int other = layer; other <= kChute; ++other) {
            const bool liesOnGround = layer <= kOffLimits && (other == kLooseCrate || other == kLooseCoin);
            Layers::SetMeeting(layer, other, liesOnGround);
        }
    }
    constexpr std::array<std::pair<int, int>, 5> kNoticed{
        {{kPlayer, kZone}, {kLooseCrate, kHands}, {kLooseCoin, kPurse}, {kHeldCrate, kPress}, {kHeldCoin, kChute}}};
    // The loop above writes a value for each pair in its range, so these exceptions have to be set
    // after it.
    for (const auto& [body, trigger] : kNoticed) {
        Layers::SetMeeting(body, trigger, true);
    }
}

void BuildCamera(Player& player) {
    constexpr Vector3 kLooksAt{0, 0, 0.6f};
    constexpr float kDistance = 37.5f;
    SceneObject& object = SceneObject::Create("Camera");
    object.GetTransform().SetLocalEuler({48, 0, 0});
    auto& camera = object.AddComponent<Camera>();
    camera.fieldOfView = 30;
    camera.narrowestAspect = 9.0f / 16;
    camera.nearClip = 15;
    camera.farClip = 90;
    camera.light = {.direction = {0.45f, -1, 0.4f}, .shade = Color::Hex(0xA6A6CE)};
    auto& drift = object.AddComponent<CameraDrift>();
    drift.subject = player.GetTransform();
    // Stepping back along the view direction keeps kLooksAt in the middle of the picture at
    // whatever tilt is chosen, so the angle must be set before Forward() is read. The distance of
    // 37.5 lies between the near clip of 15 and the far clip of 90.
    drift.home = kLooksAt - object.GetTransform().Forward() * kDistance;
}

void BuildManagers(const YardContext& yard) {
    yard.managers.AddChild("UpgradeManager").AddComponent<UpgradeManager>();
    yard.managers.AddChild("PoolManager")
        .AddComponent<PoolManager>()
        .pools.push_back({.prefab = ThrownCoinTemplate(), .maximumInstances = 24, .poolType = PoolType::Money});
    // The crate is entered under None, so None is a real entry of this table and must not be
    // dropped as a blank.
    yard.managers.AddChild("Spawner").AddComponent<DynamicObjectSpawner>().spawnData = {
        {DynamicObjectType::None, yard.crate}, {DynamicObjectType::Money, yard.coin}};
}

void BuildSaveController(const YardContext& yard, const Works& works, const Player& player) {
    auto& saver = yard.managers.AddChild("YardSave").AddComponent<YardSaveController>();
    saver.savedata.guid = "yard-goods";
    saver.depot = works.depot;
    saver.intake = works.intake;
    saver.tray = works.tray;
    saver.carried = player._stackController;
}

}  // namespace

void BuildYard() {
    ArrangeLayers();
    SceneObject& canvas = Kit::Screen("Canvas");
    const YardContext yard{.managers = SceneObject::Create("Managers"),
                           .world = SceneObject::Create("Yard"),
                           .signs = Kit::Group(canvas, "Signs"),
                           .hud = Kit::Group(canvas, "Hud"),
                           .crate = CrateTemplate(),
                           .coin = CoinTemplate()};
    UIManager& ui = BuildTemplateManagers(yard.managers).ui;
    ui.MainCanvas = canvas;
    BuildManagers(yard);
    BuildGrounds(yard.world);

    Player& player = BuildFarmer(yard);
    // One handler serves both signals, so earning and spending sound alike. The AudioManager is
    // looked up when a sound is due, not while the scene is being built.
    const Handler<> chime{player, [] { AudioManager::Instance()->PlaySound("SecondSpring", true); }};
    player.MoneyCollected.Add(chime);
    player.MoneySpent.Add(chime);
    BuildCamera(player);
    // The works are built as an argument of this call, so removing it would take the works away as
    // well as the saving.
    BuildSaveController(yard, BuildWorks(yard), player);
    BuildHouseStation(yard);
    BuildSpeedStation(yard);
    BuildYardHud(yard, player, ui);
    BuildCarryStation(yard, ui);
}
