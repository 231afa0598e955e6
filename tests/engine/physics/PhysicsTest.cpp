/*
 * Lets bodies fall, walk, ride and collide in a simulated world and compares where they end up
 * with hand-worked positions. A Witness writes the contact callbacks it gets as characters, so a
 * whole history can be matched as one string. Most tests stand on the floor that the Bodies
 * fixture places, while casts query the same world directly.
 */
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"
#include "support/Near.h"

namespace engine {
// Declared just so that FindShared can be asked whether one exists.
class PhysicsWorld;
}

using namespace engine;
using testing::MatchesRegex;

namespace {

class Witness : public Component, public ContactListener {
public:
    // Enter, stay, exit and collision, as "<", "-", ">" and "!".
    std::string heard;
    // When set, the collider that enters is switched off from inside the callback, as a collected
    // coin would be.
    bool collects = false;

    void OnTriggerEnter(Collider& other) override {
        heard += '<';
        other.SetEnabled(!collects);
    }
    void OnTriggerStay(Collider& /*other*/) override { heard += '-'; }
    void OnTriggerExit(Collider& /*other*/) override { heard += '>'; }
    void OnCollisionEnter(Collider& /*other*/) override { heard += '!'; }
};

class Bodies : public EngineTest {
protected:
    template <class Shape>
    static Shape& Place(Vector3 position, Vector3 scale = Vector3(1)) {
        auto& shape = Add<Shape>();
        shape.GetTransform().SetPosition(position);
        shape.GetTransform().SetLocalScale(scale);
        return shape;
    }

    template <class Shape>
    static Rigidbody& Drop(Vector3 position) {
        // Unit shapes at scale 1 reach 0.5 from their centre, so a body resting on the floor has
        // its centre at y 0.5.
        return Place<Shape>(position).GetObject().template AddComponent<Rigidbody>();
    }

    static Witness& Zone(Vector3 position) {
        auto& box = Place<BoxCollider>(position);
        box.isTrigger = true;
        return box.GetObject().AddComponent<Witness>();
    }

    // Its top is at y 0 and its edges at 20 in x and z. It is made with the fixture, before the
    // body of the test runs.
    BoxCollider& floor = Place<BoxCollider>({0, -0.5f, 0}, {40, 1, 40});
};

// Uses EngineTest and not Bodies, whose floor is itself a collider.
TEST_F(EngineTest, PhysicsIsNeverStartedWithoutACollider) {
    Wait(0.1f);
    EXPECT_FALSE(Physics::Raycast(kUp, -kUp));
    EXPECT_EQ(FindShared<PhysicsWorld>(), nullptr);
}

TEST_F(Bodies, ABallFallsThroughATriggerBouncesAndComesToRest) {
    const Witness& zone = Zone({0, 4, 0});
    Rigidbody& ball = Drop<SphereCollider>({0, 5.5f, 0});
    ball.GetComponent<Collider>()->material = PhysicsMaterial{.bounciness = 0.6f};
    const auto& own = ball.GetObject().AddComponent<Witness>();

    Wait(1.2f);
    // One entry, some steps inside and one exit. The ball hears the same from its side, then the
    // '!' of the floor.
    EXPECT_THAT(zone.heard, MatchesRegex("<-+>"));
    EXPECT_THAT(own.heard, MatchesRegex("<-+>!"));
    float peak = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        peak = std::max(peak, ball.GetTransform().Position().y);
    }
    // The ball falls 5 from centre 5.5 to 0.5. A bounce keeps 0.6 of the speed and so 0.36 of the
    // height, about 1.8.
    EXPECT_NEAR(peak - 0.5f, 5 * 0.6f * 0.6f, 0.2f);
    Wait(5);
    EXPECT_TRUE(Near(ball.GetTransform().Position(), {0, 0.5f, 0}, 0.02f));
}

TEST_F(Bodies, APileStandsStillUntilItsFootIsTakenAway) {
    // The boxes start 0.1 apart and settle to centres 0.5, 1.5 and 2.5. Without the foot the top
    // one sinks by one box.
    Rigidbody& foot = Drop<BoxCollider>({0, 0.5f, 0});
    Drop<BoxCollider>({0, 1.6f, 0});
    Rigidbody& top = Drop<BoxCollider>({0, 2.7f, 0});
    Wait(4);
    EXPECT_TRUE(Near(top.Position(), {0, 2.5f, 0}, 0.05f));
    Destroy(foot.GetObject());
    Wait(2);
    EXPECT_TRUE(Near(top.Position(), {0, 1.5f, 0}, 0.1f));
}

TEST_F(Bodies, AWalkerIsStoppedByAWallButNotByALayerThatItDoesNotMeet) {
    // On layer 7, which is set not to meet layer 0, so the walker passes through this nearer wall.
    Place<BoxCollider>({2, 1, 0}, {1, 2, 4}).GetObject().layer = 7;
    Place<BoxCollider>({5, 1, 0}, {1, 2, 4});
    Layers::SetMeeting(7, 0, false);
    Rigidbody& walker = Drop<CapsuleCollider>({0, 1, 0});
    walker.freezeRotation = true;
    // The steps add up to 12 units, but the wall's face at 4.5 stops a capsule of radius 0.5 at x
    // 4.
    for (int step = 0; step < 100; ++step) {
        walker.MovePosition(walker.Position() + kRight * 0.12f);
        Frame(0.02f);
    }
    Wait(0.5f);
    EXPECT_TRUE(Near(walker.Position(), {4, 1, 0}, 0.05f));
    EXPECT_TRUE(Near(walker.Rotation(), kNoRotation));
}

TEST_F(Bodies, ACarriedItemRidesItsParentSetsOffTriggersAndFallsWhenLetGo) {
    Transform& carrier = SceneObject::Create("Carrier").GetTransform();
    Rigidbody& item = Drop<BoxCollider>({0, 3, 0});
    item.isKinematic = true;
    // This move is still waiting when the item is given a parent and a new place; the later
    // placement has to win.
    item.MovePosition({9, 9, 9});
    item.GetObject().SetParent(carrier.GetObject());
    item.GetTransform().SetLocalPosition({0, 2, 0});
    const Witness& zone = Zone({5, 2, 0});
    const Witness& onTheFloor = Zone({-5, 0, 0});

    carrier.SetPosition({5, 0, 0});
    Wait(0.5f);
    EXPECT_TRUE(Near(item.GetTransform().Position(), {5, 2, 0}));
    // From here the item is moved by physics again: it leaves the zone and falls from 2 to its
    // resting height.
    item.isKinematic = false;
    Wait(2);
    EXPECT_TRUE(Near(item.Position(), {5, 0.5f, 0}, 0.02f));
    EXPECT_THAT(zone.heard, MatchesRegex("<-+>"));
    // This zone overlaps the floor, but neither has a body, so nothing is reported.
    EXPECT_EQ(onTheFloor.heard, "");
}

TEST_F(Bodies, ACoinIsCollectedOnceAndAgainAfterItIsReused) {
    // Both zones cover the same spot, so the coin enters them in the same step. The first to hear
    // switches it off, and the second must then hear nothing.
    const std::array zones{&Zone({0, 0.5f, 0}), &Zone({0, 0.5f, 0})};
    zones[0]->collects = zones[1]->collects = true;
    Rigidbody& coin = Drop<SphereCollider>({0, 0.5f, 0});
    coin.isKinematic = true;
    Wait(0.1f);
    // Enabled again, the coin counts as a new entry: one '<' for each time it was switched on.
    coin.GetComponent<Collider>()->SetEnabled(true);
    Wait(0.1f);
    EXPECT_EQ(zones[0]->heard + zones[1]->heard, "<<");
}

TEST_F(Bodies, ABodyHearsOfItsPartsAndIsShownBetweenSteps) {
    auto& body = Add<Rigidbody>();
    body.GetTransform().SetPosition({0, 4, 0});
    body.interpolate = true;
    body.useGravity = false;
    body.velocity = -kUp;
    // The collider sits on a child, one unit below the body, and its contact is still reported to
    // the Witness on the body.
    body.GetObject().AddChild("Foot").AddComponent<SphereCollider>().center = -kUp;
    const auto& witness = body.GetObject().AddComponent<Witness>();
    Wait(0.5f);
    for (int frame = 0; frame < 6; ++frame) {
        const float before = body.GetTransform().Position().y;
        Frame();
        // At one unit a second the shown position moves by exactly one frame's time, even where
        // frames and physics steps do not line up.
        EXPECT_NEAR(before - body.GetTransform().Position().y, kFrame, 1e-4f);
    }
    Wait(3);
    // Foot centre at 0.5, plus the unit between it and the body.
    EXPECT_NEAR(body.Position().y, 1.5f, 0.02f);
    EXPECT_EQ(witness.heard, "!");
}

TEST_F(Bodies, CastsFindTheNearestSurfaceOnTheirLayers) {
    auto& ball = Place<SphereCollider>({3, 2, 0}, Vector3(2));
    ball.GetObject().layer = 31;

    // Scaled by 2, the ball has radius 1 and its top at y 3, so the distance from 9 is 6. The
    // direction has length 5, yet the distance is in world units.
    const auto top = Physics::Raycast({3, 9, 0}, {0, -5, 0});
    ASSERT_TRUE(top);
    EXPECT_EQ(top->collider.Get(), &ball);
    EXPECT_NEAR(top->distance, 6, 0.002f);
    const auto ground = Physics::Raycast({3, 9, 0}, -kUp, 20, ~MaskOf(31));
    ASSERT_TRUE(ground);
    EXPECT_TRUE(Near(ground->point, {3, 0, 0}, 0.002f));
    EXPECT_TRUE(Near(ground->normal, kUp, 0.002f));
    EXPECT_EQ(Physics::RaycastAll({3, 9, 0}, -kUp).size(), 2);
    EXPECT_FALSE(Physics::Raycast({3, 9, 0}, -kUp, 5.9f));
    // A ray that begins inside the ball does not hit it.
    EXPECT_FALSE(Physics::Raycast({3, 2, 0}, kUp));
    // Inside the ball's bounding box but 1.27 from its axis, so outside its round side.
    EXPECT_FALSE(Physics::Raycast({3.9f, 9, 0.9f}, -kUp, 20, MaskOf(31)));

    EXPECT_FALSE(Physics::Raycast({20.1f, 2, 0}, -kUp));
    EXPECT_FALSE(Physics::SphereCast({20.3f, 2, 0}, 0.25f, -kUp));
    const auto edge = Physics::SphereCast({20.15f, 2, 0}, 0.25f, -kUp);
    ASSERT_TRUE(edge);
    // The centre is 0.15 beyond the edge, so a radius of 0.25 touches it 0.2 above: 2 - 0.2 = 1.8.
    EXPECT_NEAR(edge->distance, 1.8f, 0.02f);
    EXPECT_TRUE(Near(edge->point, {20, 0, 0}, 0.05f));
}

TEST_F(Bodies, AGroundProbeHitsEverywhereOnAWideFloor) {
    for (int step = 0; step < 2000; ++step) {
        // Two sines of different pace scatter the points up to 19.5 from the middle, so even the
        // wider probe stays within the edge at 20.
        const Vector3 foot = Vector3(std::sin(step * 1.3f), 0, std::sin(step * 0.37f)) * 19.5f;
        // Radius 0 makes the sphere cast a plain ray, which has to give the same point.
        for (const float radius : {0.0f, 0.25f}) {
            const auto hit = Physics::SphereCast(foot + 2.0f * kUp, radius, -kUp, 20);
            ASSERT_TRUE(hit) << step;
            ASSERT_TRUE(Near(hit->point, foot, 0.02f)) << step;
        }
    }
}

}  // namespace
