/*
 * Runs coroutines on a component and checks when they advance, end or fail. The helper routines
 * meet in the shared counter `ticks`, which the tests compare after stepping frames or seconds.
 */
#include "engine/core/Time.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class RoutineTest : public WorldTest {
protected:
    Routine TickEvery(float seconds) {
        while (true) {
            co_await WaitForSeconds(seconds);
            ++ticks;
        }
    }

    Routine TickAfter(Routine inner) {
        co_await inner;
        ++ticks;
    }

    Routine WaitForTicks(int count) {
        // The coroutine's frame keeps its own copy of `count`, so capturing it by reference stays
        // valid while the routine is suspended.
        co_await WaitUntil([&] { return ticks >= count; });
    }

    static Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine DeactivateAndTick() {
        co_await WaitForSecondsRealtime(0.1f);
        owner->GetObject().SetActive(false);
        ++ticks;
        co_await NextFrame();
        ++ticks;
    }

    Ref<Component> owner = Add<Component>();
    int ticks = 0;
};

TEST_F(RoutineTest, RunsWhileItsObjectIsActiveEvenIfTheComponentIsDisabled) {
    // Ticks fall at 0.99 and 1.98 seconds; the third, at 2.97, lies beyond the 2.5 waited.
    const RoutineHandle run = owner->StartRoutine(TickEvery(0.99f));
    owner->SetEnabled(false);
    Wait(2.5f);
    EXPECT_EQ(ticks, 2);

    owner->GetObject().SetActive(false);
    // Started on an inactive object, this routine adds nothing, even after the object is active
    // again.
    owner->StartRoutine(TickEvery(0));
    owner->GetObject().SetActive(true);
    Wait(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(run.IsRunning());
}

TEST_F(RoutineTest, EndsWhenStoppedOrWhenItsOwnerIsDestroyed) {
    owner->StartRoutine(TickEvery(0)).Stop();
    // The inner loop has no end, so the outer increment is not reached and both ticks come from
    // the loop.
    owner->StartRoutine(TickAfter(TickEvery(0)));
    Frame();
    Destroy(owner);
    Wait(1);
    EXPECT_EQ(ticks, 2);
}

TEST_F(RoutineTest, OneThatDeactivatesItsOwnerGoesOnOnlyToItsNextWait) {
    // With time stopped only a realtime wait can finish, which is why the helper uses one.
    Time::SetScale(0);
    owner->StartRoutine(DeactivateAndTick());
    Wait(1);
    EXPECT_EQ(ticks, 1);
}

TEST_F(RoutineTest, AnOuterRoutineGoesOnWhenTheInnerEndsAndFailsWithIt) {
    owner->StartRoutine(TickAfter(WaitForTicks(0)));
    EXPECT_EQ(ticks, 1);
    owner->StartRoutine(TickAfter(TickAfter(WaitForTicks(5))));
    owner->StartRoutine(TickAfter(Fail()));
    Wait(1);
    // Meets the condition by hand: the two nested outer routines then add one each, 5 + 2 = 7.
    ticks = 5;
    Frame();
    EXPECT_EQ(ticks, 7);
    EXPECT_EQ(log.Count("broken"), 1);
    expectedFailures = 1;
}

}  // namespace
