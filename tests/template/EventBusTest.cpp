/*
 * Tests who hears an event and for how long, and how delayed actions repeat and end. Counter
 * serves as the listener in both groups, and its count shows how many calls got through.
 */
#include "support/WorldTest.h"
#include "template/BehaviourExtentions.h"
#include "template/events/Events.h"

using namespace engine;

namespace {

class Counter : public Component {
public:
    int count = 0;

    void OnEnable() override { Listen(On<MoneyEarned>(), &Counter::Count); }
    void Count() { ++count; }
    Handler<> Counting() { return {this, &Counter::Count}; }
};

using EventBusTest = WorldTest;
using DelayedInvokeTest = WorldTest;

TEST_F(EventBusTest, AComponentHearsOnlyItsEventAndOnlyWhileEnabled) {
    auto& counter = Add<Counter>();
    // The count of 2 also shows that enabling again does not leave a second subscription behind.
    for (const bool enabled : {true, false, true}) {
        counter.SetEnabled(enabled);
        Raise<MoneyEarned>(1.0f);
        Raise<SpeedUpgraded>(1.0f);
    }
    EXPECT_EQ(counter.count, 2);
}

TEST_F(EventBusTest, AHandlerWhoseOwnerIsGoneIsNotCalled) {
    int calls = 0;
    auto& owner = Add<Counter>();
    On<BallsMerged>().AddListener({owner, [&calls] { ++calls; }});
    Destroy(owner.GetObject());
    Frame();
    Raise<BallsMerged>();
    EXPECT_EQ(calls, 0);
}

TEST_F(EventBusTest, ASubscriberHasOneHandlerAndLosesItWhenFoundInactive) {
    auto& counter = Add<Counter>();
    SceneObject& subscriber = SceneObject::Create("Subscriber");
    // The second call does not add a second handler for the same subscriber, and removal on behalf
    // of a stranger leaves the first in place. The inactive round then drops the handler for good,
    // so the count stays at 1.
    On<BallsMerged>().AddListener(counter.Counting(), subscriber);
    On<BallsMerged>().AddListener(counter.Counting(), subscriber);
    On<BallsMerged>().RemoveListener(counter.Counting(), SceneObject::Create("Stranger"));
    for (const bool active : {true, false, true}) {
        subscriber.SetActive(active);
        Raise<BallsMerged>();
        EXPECT_EQ(counter.count, 1);
    }
}

TEST_F(DelayedInvokeTest, TheActionRepeatsUntilItsCountIsUpOrItsObjectIsDeactivated) {
    auto& finishing = Add<Counter>();
    auto& interrupted = Add<Counter>();
    InvokeAction(finishing, finishing.Counting(), 1, 3);
    // A count of 0 means no call at all, so the total stays at 3.
    InvokeAction(finishing, finishing.Counting(), 1, 0);
    InvokeAction(interrupted, interrupted.Counting(), 1, 3);
    Wait(1.5f);
    // By 1.5 seconds one call has been made. Switching the object off cancels the rest, and
    // switching it on does not resume them.
    interrupted.GetObject().SetActive(false);
    interrupted.GetObject().SetActive(true);
    Wait(4);
    EXPECT_EQ(finishing.count, 3);
    EXPECT_EQ(interrupted.count, 1);
}

}  // namespace
