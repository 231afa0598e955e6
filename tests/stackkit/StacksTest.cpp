/*
 * Tests how items are piled into slots, queried, released and carried between piles. A test makes
 * a pile, puts items on it, then reads the stack's count, slots and log lines. Tower replaces the
 * slot template with one from Trailing, whose slots glide after a target; it must do so before the
 * first item is put, since slots are made as items arrive. Where movement matters, frames run
 * before the check.
 */
#include "library/motion/LerpFollow.h"
#include "stackkit/KitTest.h"
#include "stackkit/stacks/StackTransporter.h"

using namespace engine;
using namespace Tolva::Packages;
using testing::ElementsAre;

namespace {

class Stacks : public KitTest {
protected:
    template <class Slot = StackPoint>
    static ObjectTemplate Trailing(StackPoint::FollowTarget target) {
        return {"Slot", [target](SceneObject& object) {
                    auto& slot = object.AddComponent<Slot>();
                    slot.followBehaviour = object.AddComponent<LerpFollow>();
                    slot.followBehaviour->speed = slot.FollowSpeed = 20;
                    slot.followTarget = target;
                }};
    }

    // One item to a layer.
    static StackController& Tower(StackPoint::FollowTarget target = StackPoint::FollowTarget::Previous) {
        StackController& pile = Pile();
        pile.GetStack()->dimensions = {1, 0, 0};
        pile.GetStack()->StackPointPrefab = Trailing(target);
        return pile;
    }
};

// An item's index is split into digits with a carry, width first, and a limit of 0 leaves an axis
// unbounded. The sixth item has index 5, which under limits 2, 2, 0 is 1 + 0 * 2 + 1 * 4 and gives
// digits 1, 0, 1.
TEST_F(Stacks, SlotsFillAxisByAxisAndMoveWhenTheLimitsChange) {
    StackController& pile = Pile();
    Stack& stack = *pile.GetStack();
    stack.Dimensions = {DimensionType::Width, DimensionType::Depth, DimensionType::Height};
    stack.SetSpacing({1, 0.5f, 1});
    for (int i = 0; i < 6; ++i) {
        Put(pile);
    }
    struct Case {
        // Limits and digits run width, depth, height, but the position is x, y, z. Width grows
        // towards negative x, and the lowest layer lies half a spacing up, so height digit 1 gives
        // y = 0.25 + 0.5 = 0.75.
        glm::ivec3 limits, digits;
        Vector3 position;
    };
    for (const auto& [limits, digits, position] : {Case{{2, 2, 0}, {1, 0, 1}, {-1, 0.75f, 0}},
                                                   {{0, 2, 2}, {5, 0, 0}, {-5, 0.25f, 0}},
                                                   {{2, 0, 1}, {1, 2, 0}, {-1, 0.25f, 2}},
                                                   {{1, 2, 2}, {0, 1, 0}, {0, 0.25f, 1}}}) {
        // No frame runs before the checks, so this call itself has to move the stacked items. In
        // the last case there is room for 1 * 2 * 2 = 4 items, and index 5 wraps to the place of
        // index 1.
        stack.SetDimensionLimits(limits.x, limits.y, limits.z);
        EXPECT_EQ(stack.GetLastItem()->GetStackedPoint()->Coordinate, digits);
        EXPECT_TRUE(Near(stack.GetLastItem()->GetTransform().Position(), position));
    }
}

TEST_F(Stacks, ARefusedItemStaysLooseAndRaisesNothing) {
    StackController& pile = Pile(2);
    Stack& stack = *pile.GetStack();
    Stackable& first = Put(pile);
    stack.StackAmountChanged.Add({ear, [this] { heard.emplace_back("changed"); }});

    EXPECT_FALSE(stack.AddItem(first));
    pile.acceptedTypes.emplace();
    EXPECT_FALSE(Put(pile).GetStackedPoint());
    pile.acceptedTypes.reset();
    // Without its last axis the stack has no slot to offer. This is logged as an error, which the
    // two refusals before it are not.
    stack.dimensions = {1, 1, 0};
    stack.Dimensions.pop_back();
    EXPECT_FALSE(Put(pile).GetStackedPoint());
    EXPECT_EQ(log.errors.size(), 1U);
    stack.SetStackCapacity(1);
    EXPECT_FALSE(Put(pile).GetStackedPoint());

    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(FindAll<StackPoint>().size(), 1U);
    for (const char* line : {"Already In The Stack!", "Invalid collectable type!", "Stack Capacity Full!"}) {
        EXPECT_EQ(log.Count(line), 1) << line;
    }
}

TEST_F(Stacks, QueriesGoFromTheTopButForAShortStack) {
    StackController& pile = Pile();
    Stack& stack = *pile.GetStack();
    EXPECT_FALSE(stack.GetLastNItems(1));
    const Ref<Stackable> a = Put(pile);
    const Ref<Stackable> b = Put(pile, Type::Money);
    const Ref<Stackable> c = Put(pile);
    const std::vector goods{Type::None};
    const std::vector money{Type::Money};

    // Asking for more than there is gives the whole stack from the bottom up; asking for fewer
    // gives the top items, highest first.
    EXPECT_THAT(*stack.GetLastNItems(5), ElementsAre(a, b, c));
    EXPECT_THAT(*stack.GetLastNItems(2), ElementsAre(c, b));
    EXPECT_THAT(*stack.GetItemsByTypes(goods), ElementsAre(c, a));
    // The index counts matching items down from the top: 0 is c and 1 is a, as b is of another
    // type.
    EXPECT_EQ(stack.GetLastItemByTypes(goods, 1), a);
    EXPECT_FALSE(stack.GetLastItemByTypes(goods, 3));
    EXPECT_FALSE(stack.GetItemByIndex(3));
    b->UnStack();
    EXPECT_FALSE(stack.GetLastItemByTypes(money, 0));
    EXPECT_EQ(log.Count("Item Types Does Not Exists!"), 1);
}

TEST_F(Stacks, TheChainClosesOverAnItemThatLeavesOrIsDestroyed) {
    StackController& pile = Tower();
    std::vector<Ref<Stackable>> items(5);
    for (Ref<Stackable>& item : items) {
        item = Put(pile);
    }
    items[0]->UnStack();
    Destroy(items[2]->GetObject());
    Frame();
    pile.GetTransform().SetPosition({10, 0, 0});
    Frame();
    // In a chain a slot chases a target that is itself late, so one frame after the move the delay
    // has added up towards the top.
    EXPECT_LT(items[4]->GetTransform().Position().x, items[3]->GetTransform().Position().x) << "the top lags most";
    Wait(2);

    EXPECT_EQ(FindAll<StackPoint>().size(), 3U);
    // Items 1, 3 and 4 now fill layers 0, 1 and 2. A layer is 1 high and its item sits half-way
    // up, hence 0.5, 1.5 and 2.5.
    EXPECT_TRUE(Near(items[1]->GetTransform().Position(), {10, 0.5f, 0}));
    EXPECT_TRUE(Near(items[3]->GetTransform().Position(), {10, 1.5f, 0}));
    EXPECT_TRUE(Near(items[4]->GetTransform().Position(), {10, 2.5f, 0}));
}

TEST_F(Stacks, SlotsTrailTheBaseMoreSlowlyHigherUpOrTheSlotTwoBack) {
    StackController& tower = Tower(StackPoint::FollowTarget::Base);
    Put(tower);
    Put(tower);
    EXPECT_EQ(Put(tower).GetStackedPoint()->followBehaviour->speed, 10);

    StackController& pairs = Pile();
    // With two slots to a layer, the slot straight below is two places back. The second slot is
    // still in the bottom layer and gets no target; the third follows the first.
    pairs.GetStack()->dimensions = {2, 1, 0};
    pairs.GetStack()->StackPointPrefab = Trailing<StackPoint_Z>(StackPoint::FollowTarget::Previous);
    const Transform& bottom = Put(pairs).GetStackedPoint()->GetTransform();
    EXPECT_FALSE(Put(pairs).GetStackedPoint()->followBehaviour->target);
    EXPECT_EQ(Put(pairs).GetStackedPoint()->followBehaviour->target.Get(), &bottom);
}

TEST_F(Stacks, BreakingTheChainReleasesEveryItemAbove) {
    StackController& pile = Tower();
    const Ref<Stack> stack = pile.GetStack();
    stack->destroyOnEmpty = true;
    for (int i = 0; i < 6; ++i) {
        Put(pile);
    }
    // The broken slot keeps its item, so indices 0 and 1 stay and the four above are let go.
    stack->GetItemByIndex(1)->GetStackedPoint()->BreakChain();
    Frame();
    EXPECT_EQ(stack->ItemCount(), 2);
    EXPECT_EQ(FindAll<StackPoint>().size(), 2U);

    pile.UnStackAll();
    Frame();
    EXPECT_FALSE(stack);
    EXPECT_EQ(FindAll<Stackable>().size(), 6U);
}

TEST_F(Stacks, AnItemIsInOneStackAtATimeAndCanBeKnockedOff) {
    StackController& first = Pile();
    StackController& second = Pile();
    Money& coin = Coin();
    coin.physicsController->Layer.Set(3);
    coin.physicsController->CollectedLayer.Set(4);
    coin.BreakableLayers = MaskOf(7);
    first.AddToStackImmediately(coin);
    second.AddToStackImmediately(coin);
    EXPECT_EQ(first.GetStack()->ItemCount(), 0);
    EXPECT_EQ(coin.GetObject().layer, 4);

    auto& stone = Add<SphereCollider>();
    stone.GetObject().layer = 7;
    stone.GetTransform().SetPosition(2.0f * kUp);
    stone.GetObject().AddComponent<Rigidbody>();
    Wait(1);
    EXPECT_EQ(second.GetStack()->ItemCount(), 0);
    EXPECT_EQ(coin.GetObject().layer, 3);
    EXPECT_FALSE(coin.GetComponent<Rigidbody>()->isKinematic);
}

TEST_F(Stacks, AnItemInFlightIsPassedOverOnlyByAControllerThatIterates) {
    StackController& pile = Pile();
    const Ref<Stackable> landed = Put(pile, Type::Money);
    Money& flying = Coin();
    pile.AddToStack(flying);
    const std::vector money{Type::Money};

    // True asks for an item that has landed. The flying coin on top blocks the landed one until
    // iterate lets the search go on below it; with false the flying coin itself is handed out.
    EXPECT_FALSE(pile.UnStackLast(true));
    EXPECT_FALSE(pile.UnStackLastByType(money, true, 0));
    pile.iterate = true;
    EXPECT_EQ(pile.UnStackLastByType(money, true, 0), landed);
    EXPECT_EQ(pile.UnStackLast(false).Get(), &flying);
    Wait(1);
    EXPECT_FALSE(flying.FollowStackPoint());
}

TEST_F(Stacks, ATransporterMovesOneItemAnIntervalAndOnlyWhatIsWelcome) {
    StackController& from = Pile();
    StackController& to = Pile(0);
    to.acceptedTypes = {{Type::None}};
    Put(from);
    Put(from);
    // This item lies on top, so the transporter has to reach past it. The transporter would take
    // its type, but the target does not.
    const Stackable& unwelcome = Put(from, Type::Money);
    auto& transporter = Add<StackTransporter>();
    transporter.acceptedTypes = {Type::None, Type::Money};
    transporter.TransferInterval = 0.5f;
    transporter.To = to;
    transporter.StartTransferFrom(from);
    Wait(1);
    EXPECT_EQ(from.GetStack()->ItemCount(), 3);

    to.GetStack()->SetStackCapacity(5);
    // The interval has long run out, so the first transfer needs just one frame. The second is due
    // after 0.5 seconds, which the wait of 0.4 does not reach.
    Frame();
    EXPECT_EQ(to.GetStack()->ItemCount(), 1);
    Wait(0.4f);
    EXPECT_EQ(to.GetStack()->ItemCount(), 1);
    Wait(2);
    EXPECT_EQ(to.GetStack()->ItemCount(), 2);
    EXPECT_EQ(unwelcome.GetStack(), from.GetStack());
}

}  // namespace
