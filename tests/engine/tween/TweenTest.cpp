/*
 * Checks tweens and sequences by moving one box and reading its position after a set time.
 * Completion callbacks count into `ticks`, which shows whether a tween completed, was killed
 * quietly or lost its target. The tests also change tweens from inside their own callbacks, which
 * must work while the tweens are being advanced.
 */
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class TweenTest : public WorldTest {
protected:
    float X() const { return box.LocalPosition().x; }
    // Linear easing lets the tests work out positions partway by plain proportion.
    Tween SlideTo(float x, float seconds) { return Tweens::Move(box, {x, 0, 0}, seconds).SetEase(Ease::Linear); }
    auto Tick() {
        return [this] { ++ticks; };
    }

    Transform& box = SceneObject::Create("Box").GetTransform();
    int ticks = 0;
};

TEST(EaseTest, EveryEaseRunsFromStartToEndWithoutAJump) {
    // Relies on InOutElastic being the last enumerator; an ease added after it would go unchecked.
    for (int index = 0; index <= static_cast<int>(Ease::InOutElastic); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (int step = 0; step < 1000; ++step) {
            const float t = static_cast<float>(step) / 1000;
            // A thousandth of the time may change the result by at most 0.02, which catches a
            // break between the pieces of an ease.
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02f) << "ease " << index << " at " << t;
        }
    }
}

TEST_F(TweenTest, StartsFromTheValueAfterItsDelayAndLandsExactly) {
    const Tween tween = Tweens::Move(box, {0.1f, 0, 0}, 1).SetDelay(0.5f).OnComplete(Tick());
    // Moved after the tween was made but before its delay ends, so -3.9 must become the start.
    // Half a second into the move the default ease is three quarters through: -3.9 + 4 * 0.75 =
    // -0.9.
    box.SetPosition({-3.9f, 0, 0});
    Wait(1);
    EXPECT_NEAR(X(), -0.9f, 1e-3f);
    Wait(1);
    EXPECT_EQ(X(), 0.1f);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, AKillCompletesOnlyWhenAskedTo) {
    SlideTo(1, 1).OnComplete(Tick()).Kill();
    // Completing this one starts another tween on the same box during the kill. The new one must
    // survive: X is 2 right after the kill and 5 later.
    SlideTo(2, 1).OnComplete([this] { SlideTo(5, 0).OnComplete(Tick()); });
    Tweens::Kill(box, true);
    EXPECT_EQ(X(), 2);
    Wait(2);
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TweenTest, EndsUnseenWithItsTarget) {
    const Tween tween = SlideTo(1, 1).OnComplete(Tick());
    Tweens::Sequence(box).Append(SlideTo(2, 1)).AppendCallback(Tick());
    Destroy(box.GetObject());
    Wait(2);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, ASequencePlaysEveryStepOfEveryLapEvenInLongFrames) {
    // One lap lasts 0.4 seconds: a slide of 0.1, a delay of 0.1 and a slide of 0.2, with the
    // scaling joined to the second slide. At 0.3 that slide is halfway from 1 to 3, hence 2. Three
    // frames of 0.3 outlast both laps, and the callback must run once in each.
    Tweens::Sequence(box)
        .Append(SlideTo(1, 0.1f))
        .AppendCallback(Tick())
        .Append(SlideTo(3, 0.2f).SetDelay(0.1f))
        .Join(Tweens::Scale(box, Vector3(2), 0.1f))
        .SetLoops(2);
    Frame(0.3f);
    EXPECT_NEAR(X(), 2, 1e-4f);
    EXPECT_NEAR(box.LocalScale().x, 2, 1e-4f);
    Frame(0.3f);
    Frame(0.3f);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(ticks, 2);
}

TEST_F(TweenTest, AStepCanKillItsOwnSequence) {
    Tweens::Sequence(box).AppendCallback([this] { Tweens::Kill(box); }).Append(SlideTo(1, 0.1f)).OnComplete(Tick());
    Wait(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(ticks, 0);
}

TEST_F(TweenTest, YoyoComesBackAndRotationTakesTheShortWay) {
    SlideTo(4, 1).SetLoops(2, LoopType::Yoyo);
    // 340 degrees is reached by turning back 20, so halfway, at 1.5 seconds, the angle is -10,
    // read as 350.
    Tweens::Rotate(box, Vector3(0, 340, 0), 3).SetEase(Ease::Linear);
    Wait(1.5f);
    EXPECT_NEAR(X(), 2, 1e-3f);
    EXPECT_NEAR(box.Euler().y, 350, 0.01f);
    Wait(1);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, AnUpdateHandlerMayCompleteOrReaimItsOwnTween) {
    // The handler completes the tween that is calling it, yet completion must be counted once.
    SlideTo(4, 1).OnUpdate([this] { Tweens::Kill(box, true); }).OnComplete(Tick());
    Frame();
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(ticks, 1);

    const Tween tween = SlideTo(5, 0.1f);
    // The handler holds a copy of the handle. Reaiming in the update that reaches 5 has to keep
    // the tween from ending there.
    tween.OnUpdate([this, tween] {
        if (X() == 5) {
            tween.Reaim({0, 0, 0});
        }
    });
    Wait(1);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, EachTweenAdvancesOnceInItsOwnPlaceInTheFrame) {
    int late = 0;
    int fixed = 0;
    // The second SetUpdate replaces the first; a tween left in both places would be counted twice
    // in a frame.
    SlideTo(1, 10).SetUpdate(TweenUpdate::Fixed).SetUpdate(TweenUpdate::Late).OnUpdate([&late] { ++late; });
    SlideTo(1, 10).SetUpdate(TweenUpdate::Fixed).OnUpdate([&fixed] { ++fixed; });
    // Too short for a fixed step, while the next 0.02 seconds bring exactly one.
    Frame(0.001f);
    EXPECT_EQ(std::pair(late, fixed), std::pair(1, 0));
    Frame(0.02f);
    EXPECT_EQ(std::pair(late, fixed), std::pair(2, 1));
}

TEST_F(TweenTest, AKeptTweenCanBeReaimedAfterItsEnd) {
    const Tween tween = SlideTo(1, 0.5f).KeepWhenComplete().SetUpdate(TweenUpdate::Fixed);
    Wait(1);
    EXPECT_FALSE(tween.IsPlaying());
    tween.Reaim({3, 0, 0}, 1);
    Wait(0.5f);
    // Halfway from 1 to 3. At 2 units a second the tolerance equals 0.025 seconds, as fixed steps
    // need not end on the half second.
    EXPECT_NEAR(X(), 2, 0.05f);
}

}  // namespace
