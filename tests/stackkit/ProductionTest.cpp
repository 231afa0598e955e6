/*
 * Follows goods from a pile onto a moving line, through the converter that turns them into coins,
 * and off the line at its end or into a player's purse. Riding objects are recognised by their
 * `SplineFollower`, so counting followers tells how many are under way. Positions are checked
 * against time, which makes the waits part of the expected values.
 */
#include "engine/splines/Spline.h"
#include "engine/splines/SplineFollower.h"
#include "stackkit/KitTest.h"
#include "stackkit/money/MoneyCollector.h"
#include "stackkit/money/MoneyStackController.h"
#include "stackkit/production/ConvertableObject.h"
#include "stackkit/production/ProductionLineController.h"
#include "stackkit/production/ProductionLineEnd.h"
#include "stackkit/production/StackableConverter.h"
#include "stackkit/production/StackableLoaderToLine.h"

using namespace engine;

namespace {

class Production : public KitTest {
protected:
    Production() {
        // The line runs from z = 5 to z = 15 at speed 2, so a rider is at z = 5 + 2t after t
        // seconds.
        spline.SetPoints({{0, 0, 5}, {0, 0, 15}});
        line.lineSpeed = 2;
        converter.StackableMoney = {"Coin", BuildCoin};
    }

    Spline& spline = Add<Spline>();
    ProductionLineController& line = spline.GetObject().AddComponent<ProductionLineController>();
    StackableConverter& converter = Add<StackableConverter>();
};

TEST_F(Production, TheLoaderSendsOneItemAnIntervalAndTheFirstAfterAPauseAtOnce) {
    auto& loader = Add<StackableLoaderToLine>();
    loader.StackableStack = Pile();
    loader.ProductionLine = line;
    // The loader idles for longer than its interval, so the item put next leaves without a delay.
    Wait(2);
    Put(*loader.StackableStack);
    const Stackable& top = Put(*loader.StackableStack);
    Wait(0.5f);
    EXPECT_EQ(FindAll<SplineFollower>().size(), 1U);
    // The top item goes first: after half a second it is at 5 + 2 * 0.5 = 6.
    EXPECT_TRUE(Near(top.GetTransform().Position(), {0, 0, 6}, 0.1f));
    Wait(0.6f);
    EXPECT_EQ(FindAll<SplineFollower>().size(), 2U);
}

TEST_F(Production, OnlyARiderIsConvertedAndItsStackEndsWithItsLastItem) {
    const Ref<ConvertableObject> crate = Add<ConvertableObject>();
    crate->value = 4;
    converter.ConvertStackable(*crate);
    EXPECT_TRUE(FindAll<Money>().empty());

    line.GetObjectOnLine(crate->GetObject());
    Wait(1);
    converter.ConvertStackable(*crate);
    // The repeated call must not convert the crate again, or there would be eight coins instead of
    // four.
    converter.ConvertStackable(*crate);
    Wait(1);
    EXPECT_FALSE(crate);
    const auto coins = FindAll<Money>();
    ASSERT_EQ(coins.size(), 4U);
    const Ref<Stack> riding = coins[0]->GetStack();
    // Two seconds on the line in all: 5 + 2 * 2 = 9. The coins' stack carries on from the crate's
    // place.
    EXPECT_TRUE(Near(riding->GetTransform().Position(), {0, 0, 9}, 0.01f));
    EXPECT_EQ(coins[3]->GetStackedPoint()->Coordinate, glm::ivec3(0, 0, 1));

    auto& end = Add<ProductionLineEnd>();
    // The end stack holds three, so the fourth coin is refused and gets a body that physics moves
    // again. It leaves the riding stack all the same, which then disappears.
    end.EndStack = Pile<MoneyStackController>(3);
    for (const Ref<Money>& coin : coins) {
        EXPECT_TRUE(riding);
        end.OnTriggerEnter(*coin->GetComponent<Collider>());
        Frame();
    }
    EXPECT_FALSE(riding);
    EXPECT_EQ(end.EndStack->GetStack()->ItemCount(), 3);
    EXPECT_FALSE(coins[3]->GetComponent<Rigidbody>()->isKinematic) << "the refused one lies loose";
}

TEST_F(Production, MoneyThatIsCollectedOffTheLineLeavesNoRiderBehind) {
    auto& collector = Walker().GetObject().AddComponent<MoneyCollector>();
    auto& crate = Add<ConvertableObject>();
    line.GetObjectOnLine(crate.GetObject());
    converter.ConvertStackable(crate);
    // This coin rides by itself, while the crate's coin rides in a stack; collecting must clear
    // away both kinds of follower.
    line.GetObjectOnLine(Coin().GetObject());
    for (const Ref<Money>& coin : FindAll<Money>()) {
        collector.OnTriggerEnter(*coin->GetComponent<Collider>());
    }
    Frame();
    EXPECT_TRUE(FindAll<SplineFollower>().empty());
    Wait(1);
    EXPECT_EQ(Balance(), kInitialMoney + 2 * kCoinValue);
}

TEST_F(Production, AStackThatDoesNotRideOutlivesItsLastItem) {
    const Ref<StackController> carried = Pile();
    // Adding the item to the second pile takes it off the first, which is left empty but in place.
    Pile<MoneyStackController>().AddToStack(Put(*carried));
    Frame();
    ASSERT_TRUE(carried);
    EXPECT_EQ(carried->GetStack()->ItemCount(), 0);
}

}  // namespace
