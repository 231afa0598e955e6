/*
 * Checks how followers and movers carry an object to a target, by running simulated frames and
 * comparing where the object ends up. The fixture puts a target at x = 10 and collects letters
 * from handlers, so the order and number of reports can be read from one string. Tests of a single
 * class build on the fixture directly, while a typed suite runs the same cases on the three
 * movers. Moves advance only as frames pass, so a test sets options first, starts the move and
 * then waits.
 */
#include "engine/physics/Rigidbody.h"
#include "library/motion/DirectLerp.h"
#include "library/motion/DirectTweening.h"
#include "library/motion/FollowAsChild.h"
#include "library/motion/LerpFollow.h"
#include "library/motion/TweenFollow.h"
#include "library/motion/TwoPointLerp.h"
#include "support/EngineTest.h"
#include "support/Near.h"

using namespace engine;
using namespace Tolva;
using namespace Tolva::Packages;

namespace {

constexpr Vector3 kZero{0};

class Motion : public EngineTest {
protected:
    Motion() { target.SetPosition({10, 0, 0}); }

    // Binds the handler to target, which no test here destroys; the tests that destroy something
    // use a child of it.
    Handler<> Note(char letter) {
        return {target, [this, letter] { notes += letter; }};
    }

    Transform& target = SceneObject::Create("Target").GetTransform();
    std::string notes;
};

// The follower's own kUp and the offset kUp add up to a height of 2. The second Follow comes while
// already joined, so kForward changes nothing, and after UnFollow the target moves away alone.
TEST_F(Motion, AChildFollowerTakesItsOffsetsOnlyOnJoining) {
    auto& follower = Add<FollowAsChild>();
    follower.localPosition = kUp;
    follower.Follow(target, kUp, kZero);
    follower.Follow(target, kForward, kZero);
    follower.UnFollow();
    target.SetPosition(kZero);
    EXPECT_TRUE(Near(follower.GetTransform().Position(), {10, 2, 0}));
}

TEST_F(Motion, ALerpFollowerCoversItsShareInItsOwnCallbackOnly) {
    auto& follower = Add<LerpFollow>();
    follower.updateType = UpdateType::FixedUpdate;
    follower.speed = 25;
    target.SetEuler({0, 90, 0});
    follower.Follow(target, {0, 2, 0}, {45, 0, 0});
    // 0.015 s is too short for a fixed step, so nothing moves yet; the second frame brings the
    // total to 0.03 s and one step runs. At speed 25 a step of 0.02 s covers 25 * 0.02 = 0.5 of
    // the way to (10, 2, 0), giving (5, 1, 0).
    Frame(0.015f);
    EXPECT_TRUE(Near(follower.GetTransform().Position(), kZero));
    Frame(0.015f);
    EXPECT_TRUE(Near(follower.GetTransform().Position(), {5, 1, 0}));
    Wait(1);
    EXPECT_TRUE(Near(follower.GetTransform().Rotation(), FromEuler({45, 90, 0})));

    follower.UnFollow();
    target.SetPosition(kZero);
    Wait(0.1f);
    EXPECT_TRUE(Near(follower.GetTransform().Position(), {10, 2, 0}));
}

TEST_F(Motion, ATweenFollowerIsReaimedByAMoveAndStoppedByANewTarget) {
    auto& follower = Add<TweenFollow>();
    follower.Follow(target, kUp, kZero);
    Wait(1.1f);
    // The first tween ends at the target itself; the kUp offset shows once the target's move has
    // re-aimed it.
    EXPECT_TRUE(Near(follower.GetTransform().Position(), {10, 0, 0}));
    target.SetPosition({20, 0, 0});
    Wait(1.1f);
    EXPECT_TRUE(Near(follower.GetTransform().Position(), {20, 1, 0}));

    target.SetPosition(kZero);
    // Leaves the re-aimed tween in mid-flight, so the exact comparison below would fail if the old
    // tween went on.
    Wait(0.2f);
    follower.Follow(SceneObject::Create("Other").GetTransform(), kZero, kZero);
    follower.UnFollow();
    const Vector3 stoppedAt = follower.GetTransform().Position();
    Wait(1);
    EXPECT_EQ(follower.GetTransform().Position(), stoppedAt);
}

template <class Mover>
class EveryMover : public Motion {
protected:
    Vector3 Position() const { return mover.GetTransform().Position(); }

    Mover& mover = Add<Mover>();
};
using Movers = testing::Types<DirectLerp, TwoPointLerp, DirectTweening>;
// The empty last argument keeps the variadic macro from being called without one, which strict
// compiler settings warn about.
TYPED_TEST_SUITE(EveryMover, Movers, );

// isTargetMoving stays unset, so the mover goes to where the target stood at the call, in world
// space despite the parent. The pattern demands one start, at least one update and one completion.
TYPED_TEST(EveryMover, MeetsAnObjectFromUnderAParentAndReportsOnce) {
    SceneObject& parent = SceneObject::Create("Parent");
    parent.GetTransform().SetPosition({0, 0, 5});
    this->mover.GetObject().SetParent(parent);
    this->mover.MoveTo(this->target, kUp, this->Note('s'), this->Note('u'), this->Note('c'));
    this->target.SetPosition(kZero);
    this->Wait(3);
    EXPECT_THAT(this->notes, testing::MatchesRegex("su+c"));
    EXPECT_TRUE(Near(this->Position(), {10, 1, 0}, 0.1f));
}

TYPED_TEST(EveryMover, ChasesAMovingTargetThroughItsBody) {
    const Ref<Rigidbody> body = this->mover.GetObject().template AddComponent<Rigidbody>();
    body->isKinematic = true;
    // The fixture's mover existed before the body, so a second mover is added after it for this
    // test.
    auto& chaser = this->mover.GetObject().template AddComponent<TypeParam>();
    chaser.isTargetMoving = true;
    chaser.MoveTo(this->target, kZero, nullptr, nullptr, this->Note('c'));
    this->Wait(0.1f);
    this->target.SetPosition({0, 0, -8});
    this->Wait(3);
    EXPECT_EQ(this->notes, "c");
    EXPECT_TRUE(Near(body->Position(), {0, 0, -8}, 0.1f));
}

// The first update starts another move from inside the running one. An old chase that lived on
// would note 'a' as well.
TYPED_TEST(EveryMover, ForgetsAChaseThatIsReplacedEvenFromItsOwnCallback) {
    const auto turnBack = [this] { this->mover.MoveTo(Vector3(-4, 0, 0), kZero, nullptr, nullptr, this->Note('b')); };
    this->mover.isTargetMoving = true;
    this->target.SetPosition(kZero);
    this->mover.MoveTo(this->target, kZero, nullptr, {this->mover, turnBack}, this->Note('a'));
    this->Wait(3);
    EXPECT_EQ(this->notes, "b");
    EXPECT_TRUE(Near(this->Position(), {-4, 0, 0}, 0.1f));
}

TEST_F(Motion, AStraightMoveKeepsItsOffsetAndOutlivesItsTarget) {
    auto& mover = Add<DirectLerp>();
    SceneObject& doomed = target.GetObject().AddChild("Doomed");
    // A time of 0 does not stay: the last line expects it to have become 1.
    mover.lerpTime = 0;
    mover.isTargetMoving = true;
    mover.MoveTo(doomed.GetTransform(), {0, 2, 0}, nullptr, nullptr, Note('a'));
    Destroy(doomed);
    Wait(1.1f);
    EXPECT_TRUE(Near(mover.GetTransform().Position(), {10, 2, 0}, 0.1f));
    // A zero offset is passed, yet the move ends at (0, 2, 0): the height of the earlier move is
    // kept.
    mover.MoveTo(kZero, kZero, nullptr, nullptr, Note('b'));
    Wait(1.1f);
    EXPECT_TRUE(Near(mover.GetTransform().Position(), {0, 2, 0}, 0.1f));
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(mover.lerpTime, 1);
}

TEST_F(Motion, AnArcRisesOverTheMiddleEvenWhenItReplacesOneOnItsWayDown) {
    auto& mover = Add<TwoPointLerp>();
    for (int move = 0; move < 2; ++move) {
        const Vector3 top = (mover.GetTransform().Position() + target.Position()) / 2.0f + Vector3(0, 3, 0);
        mover.MoveTo(target, kZero, nullptr, nullptr, Note('c'));
        // The limit of 60 frames ends the loop if the arc never comes near its top. The first top
        // is (5, 3, 0); the second move starts just past it, so its top lies near (7.5, 4.5, 0).
        for (int frame = 0; frame < 60 && !Near(mover.GetTransform().Position(), top, 0.1f); ++frame) {
            Frame();
        }
        ASSERT_TRUE(Near(mover.GetTransform().Position(), top, 0.1f));
        Frame();
    }
    EXPECT_EQ(notes, "");
}

TEST_F(Motion, ATweenedMoveMayGoBySpeedAndItsChaseEndsSilentlyWithTheTarget) {
    auto& mover = Add<DirectTweening>();
    mover.isSpeedBased = true;
    // With isSpeedBased set, duration is read as units per second: after one second x is 2 on the
    // way to 8.
    mover.duration = 2;
    mover.ease = Ease::Linear;
    mover.MoveTo({8, 0, 0}, kZero, Note('s'), nullptr, Note('c'));
    EXPECT_EQ(notes, "");
    Wait(1);
    EXPECT_TRUE(Near(mover.GetTransform().Position(), {2, 0, 0}, 0.01f));

    SceneObject& doomed = target.GetObject().AddChild("Doomed");
    mover.isTargetMoving = true;
    mover.MoveTo(doomed.GetTransform(), kZero, nullptr, nullptr, Note('c'));
    Destroy(doomed);
    // Five seconds would be enough for either move to finish at speed 2, so a missing 'c' means
    // that both ended without reporting.
    Wait(5);
    EXPECT_EQ(notes, "s");
    EXPECT_LT(mover.GetTransform().Position().x, 3);
}

}  // namespace
