/*
 * Tests the walking player: movement over ground layers, the ground probe, speed upgrades, the
 * capacity text and sending items away. The fixture lays a grass floor and a water floor side by
 * side, and tests set the stick's input fields directly and then let frames run.
 */
#include "engine/canvas/Text.h"
#include "stackkit/KitTest.h"
#include "stackkit/player/CapacityCounter.h"
#include "stackkit/player/GroundReader.h"
#include "stackkit/player/JoystickReader.h"
#include "template/events/Events.h"
#include "template/upgrades/Upgrade.h"

using namespace engine;

namespace {

class Walking : public KitTest {
protected:
    static constexpr int kGrass = 8;
    static constexpr int kWater = 9;

    // Takes the middle of the upper face; the box is 1 high, so its centre goes half a unit lower.
    // Grass spans x from -2 to 2 and water from 2 to 6.
    static void Floor(int layer, Vector3 top) {
        auto& floor = Add<BoxCollider>();
        floor.GetObject().layer = layer;
        floor.size = {4, 1, 4};
        floor.GetTransform().SetPosition(top - kUp / 2.0f);
    }

    Walking() {
        Floor(kGrass, Vector3(0));
        Floor(kWater, {4, 0.01f, 0});
        ground.WalkableGround = MaskOf(kGrass);
        ground.GoundLayers = MaskOf(kGrass) | MaskOf(kWater);
        legs.fullKinematic = true;
        legs.movementSpeed = 2;
    }

    // These members are set up in this order and before the constructor's body, which already uses
    // legs and ground.
    Player& player = Walker();
    PlayerController& legs = *player._playerController;
    GroundReader& ground = player.GetObject().AddComponent<GroundReader>();
    JoystickReader& stick = player.GetObject().AddComponent<JoystickReader>();
};

TEST_F(Walking, ThePlayerWalksByTheDeflectionAndStopsAtWaterButStillTurns) {
    stick.HorizontalInput = 0.5f;
    Wait(1);
    EXPECT_TRUE(Near(player.GetTransform().Position(), kRight, 0.03f));
    EXPECT_TRUE(Near(legs.CurrentVelocity(), {-0.02f, 0, 0}));

    Wait(3);
    // At speed 2 and deflection 0.5 the player covers 1 unit a second and would be at 4 by now,
    // but has to halt short of the water's edge at 2.
    EXPECT_NEAR(player.GetTransform().Position().x, 1.93f, 0.07f);
    EXPECT_EQ(legs.CurrentVelocity(), Vector3(0));
    EXPECT_EQ(ground.currentLayer.LayerIndex(), kWater);
    stick.VerticalInput = 0.5f;
    Wait(1);
    EXPECT_TRUE(Near(player.GetTransform().Forward(), Normalized(Vector3(1, 0, 1)), 0.01f));
}

TEST_F(Walking, TheProbeAveragesTheRaysThatHitAndCannotHoldLayerZero) {
    // Near the corner some rays miss the floor, so the average of the hits lies further in than
    // the point asked for. With no hit at all the point comes back unchanged.
    EXPECT_TRUE(Near(ground.PositionOnGround({-1.9f, 1, 1.9f}), {-1.725f, 0, 1.725f}, 0.01f));
    EXPECT_EQ(ground.PositionOnGround({-9, 1, 0}), Vector3(-9, 1, 0));
    EXPECT_FALSE(ground.CanMove({-9, 0, 0}));

    ground.GroundLayerChanged.Add({ear, [this] { heard.emplace_back("changed"); }});
    // The second grass is no change and stays silent, but layer 0 is reported both times: 1 + 0 +
    // 1 + 1 = 3.
    for (const int layer : {kGrass, kGrass, 0, 0}) {
        ground.UpdateCurrentLayer(layer);
    }
    EXPECT_EQ(heard.size(), 3U);
}

TEST_F(Walking, ASpeedUpgradeIsHeardAndALevelBeyondTheTableUsesTheLastRow) {
    Upgrade speed;
    speed.upgradeData = {{.value = 3}, {.value = 4}, {.value = 5}};
    player.MovementSpeedUpgrade = speed;
    for (const float expected : {4.0f, 5.0f, 5.0f}) {
        speed.Apply(1, true);
        // The event carries 0, yet the speed becomes the table's value for the new level, so the
        // number sent is not what counts.
        Raise<SpeedUpgraded>(0.0f);
        EXPECT_EQ(legs.movementSpeed, expected);
    }
}

TEST_F(Walking, TheCounterCatchesUpAfterBeingDisabled) {
    auto& text = Add<Text>();
    text.GetObject().SetActive(false);
    auto& counter = text.GetObject().AddComponent<CapacityCounter>();
    counter.capacityText = text;
    counter.playerStack = player._stackController->GetStack();
    // The first round shows 1/3 and ends with two items. The third arrives while the text is
    // inactive and has to show on activation; a fourth is refused.
    for (const int count : {1, 3}) {
        Put(*player._stackController);
        text.GetObject().SetActive(true);
        EXPECT_EQ(text.GetText(), fmt::format("{}/3", count));
        Put(*player._stackController);
        text.GetObject().SetActive(false);
    }
    EXPECT_EQ(text.GetText(), "3/3");
}

TEST_F(Walking, AnItemThatIsSentAwayIsDestroyedOnArrival) {
    const Ref<Money> coin = Coin();
    player._stackController->AddToStackImmediately(*coin);
    const std::vector money{Type::Money};
    EXPECT_TRUE(player.SendStackableTo(money, {5, 0, 0}, Vector3(0), {ear, [this] { heard.emplace_back("there"); }}));
    EXPECT_FALSE(player.SendStackableTo(money, {5, 0, 0}, Vector3(0), nullptr));
    Wait(1);
    EXPECT_EQ(heard.size(), 1U);
    EXPECT_FALSE(coin);
}

}  // namespace
