/*
 * Drives a small world by hand and checks the order in which component callbacks, destruction,
 * scene changes and signals happen. A Diarist appends its object's name and the callback to one
 * shared Diary, so the order of entries across objects is the order of the calls. Taking the diary
 * also empties it, so an expectation covers what came since the last taking. Callbacks can be
 * given actions, which is how the tests destroy, move or deactivate objects in the middle of a
 * phase.
 */
#include "engine/core/CallbackOrder.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/SceneSingleton.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using Diary = std::vector<std::string>;

// Writes each of its callbacks into the diary, and can be given something to do in one of them.
class Diarist : public Component {
public:
    // Keyed by the word passed to Note, such as "update" or "destroy"; a callback without an entry
    // is just written down.
    std::map<std::string, std::function<void()>> during;

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    // The entry goes in before the action runs, so whatever the action causes is listed after its
    // cause: "a update", then "b disable".
    void Note(const std::string& callback) {
        Shared<Diary>().push_back(GetObject().name + " " + callback);
        if (during.contains(callback)) {
            during[callback]();
        }
    }
};

// A type of its own, so that CallbackOrder can rank it apart from Diarist.
class EarlyDiarist : public Diarist {};

class LifecycleTest : public WorldTest {
protected:
    // Outside a BuildScope the new component has had its create and enable callbacks by the time
    // this returns.
    template <class T = Diarist>
    static T& Make(const std::string& name) {
        return SceneObject::Create(name).AddComponent<T>();
    }

    static Diary TakeDiary() { return std::exchange(Shared<Diary>(), {}); }

    // Too short for a physics step.
    Diary ShortFrame() {
        // Drops what the setup wrote, such as create and enable, so that the result holds this
        // frame alone.
        TakeDiary();
        Frame(0.001f);
        return TakeDiary();
    }
};

TEST_F(LifecycleTest, CallbacksComeByPhaseAndThenByRank) {
    // Create and the frame phases are ranked separately. Rank -1 puts b first in create, fixed,
    // update and late, while enable and start keep the order of making, a before b.
    Shared<CallbackOrder>().Create<EarlyDiarist>(-1);
    Shared<CallbackOrder>().Frame<EarlyDiarist>(-1);
    {
        // While the scope is open no callback runs; when it closes, both components are created
        // before either is enabled.
        const BuildScope scope;
        Make("a");
        Make<EarlyDiarist>("b");
        EXPECT_THAT(TakeDiary(), IsEmpty());
    }
    // Long enough for exactly one physics step, hence one "fixed" from each object.
    Frame(0.025f);
    EXPECT_THAT(TakeDiary(), ElementsAre("b create", "a create", "a enable", "b enable", "a start", "b start",
                                         "b fixed", "a fixed", "b update", "a update", "b late", "a late"));
}

TEST_F(LifecycleTest, AnInactiveObjectWaitsForItsFirstActivationAndStartsOnce) {
    SceneObject& object = Instantiate({"a", [](SceneObject& built) {
                                           built.AddComponent<Diarist>();
                                           // Switched off while still being built, so not even
                                           // create has run yet.
                                           built.SetActive(false);
                                       }});
    EXPECT_THAT(ShortFrame(), IsEmpty());
    // Activation calls create and enable at once, without waiting for a frame; start comes with
    // the next frame.
    object.SetActive(true);
    EXPECT_THAT(TakeDiary(), ElementsAre("a create", "a enable"));
    EXPECT_THAT(ShortFrame(), ElementsAre("a start", "a update", "a late"));
    // Going off and on again must not bring a second start. The disable and enable entries are
    // dropped by ShortFrame.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_THAT(ShortFrame(), ElementsAre("a update", "a late"));
}

TEST_F(LifecycleTest, WhatIsDeactivatedInTheMiddleOfAPhaseIsSkipped) {
    Diarist& a = Make("a");
    Diarist& b = Make("b");
    // b has already started in this frame, but loses both its update and its late update.
    a.during["update"] = [&] { b.GetObject().SetActive(false); };
    EXPECT_THAT(ShortFrame(), ElementsAre("a start", "b start", "a update", "b disable", "a late"));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    Diarist& a = Make("a");
    const Ref<Diarist> child = a.GetObject().AddChild("b").AddComponent<Diarist>();
    const Ref<Diarist> bystander = Make("c");
    ShortFrame();
    // Destroy only marks the object here: a and its child b still finish update and late update.
    // Then both are disabled before either is destroyed, parent first.
    a.during["update"] = [&] { Destroy(a.GetObject()); };
    // Asked for while the end of the frame is already destroying things, yet carried out in that
    // same frame. It names the component, so object c itself stays as the one remaining root.
    child->during["destroy"] = [&] { Destroy(bystander); };
    EXPECT_THAT(ShortFrame(), ElementsAre("a update", "b update", "c update", "a late", "b late", "c late", "a disable",
                                          "b disable", "a destroy", "b destroy", "c disable", "c destroy"));
    EXPECT_FALSE(child);
    EXPECT_FALSE(bystander);
    EXPECT_EQ(RootObjects().size(), 1U);
    // A new object may take over the freed storage; the old reference must still throw and not
    // reach the newcomer.
    Make("reuses a slot");
    EXPECT_THROW(child->IsEnabled(), EmptyRef);
}

TEST_F(LifecycleTest, WhatALastCallbackPutsUnderADoomedObjectGoesWithIt) {
    const std::size_t roots = RootObjects().size();
    Diarist& a = Make("a");
    SceneObject& deep = a.GetObject().AddChild("b").AddChild("c");
    Ref<Diarist> late;
    Ref<Diarist> added;
    const Ref<Diarist> moved = Make("d");
    // Runs while the tree is being torn down, and puts a new child, a new component and a former
    // root under it. None may outlive the tree, and d still gets its destroy callback.
    deep.AddComponent<Diarist>().during["destroy"] = [&] {
        late = deep.AddChild("e").AddComponent<Diarist>();
        added = deep.AddComponent<Diarist>();
        moved->GetObject().SetParent(deep);
    };
    ShortFrame();
    Destroy(a.GetObject());
    EXPECT_THAT(ShortFrame(), testing::Contains("d destroy"));
    EXPECT_FALSE(late);
    EXPECT_FALSE(added);
    EXPECT_FALSE(moved);
    EXPECT_EQ(RootObjects().size(), roots);
}

TEST_F(LifecycleTest, AnObjectThatDestroysItselfWhenCreatedIsNeverEnabled) {
    Instantiate({"a", [](SceneObject& built) {
                     // The second Diarist is not created after this, so the diary holds one create
                     // and one destroy, with no enable or disable between them.
                     built.AddComponent<Diarist>().during["create"] = [&built] { Destroy(built); };
                     built.AddComponent<Diarist>();
                 }});
    Frame();
    EXPECT_THAT(TakeDiary(), ElementsAre("a create", "a destroy"));
}

TEST_F(LifecycleTest, AFailingCallbackIsNamedAndTheFrameGoesOn) {
    // Using an empty Ref throws. The frame catches it, logs component, object, callback and the
    // type referred to, and goes on to b.
    Make("a").during["update"] = [] { Ref<Transform>()->Position(); };
    Make("b");
    EXPECT_THAT(ShortFrame(), testing::Contains("b update"));
    EXPECT_THAT(log.errors,
                ElementsAre(AllOf(HasSubstr("Diarist on a"), HasSubstr("OnUpdate"), HasSubstr("Transform"))));
    expectedFailures = 1;
}

TEST_F(LifecycleTest, TheOldSceneIsGoneBeforeTheNewOneIsCreated) {
    class Manager : public SceneSingleton<Manager> {};
    for (const char* name : {"first", "second"}) {
        Scenes::Add(name, [name] { Make(name).GetObject().AddComponent<Manager>(); });
    }
    Scenes::Load(0);
    // Made before the frame that brings in the first scene, so "kept" comes ahead of "first" in
    // the phases.
    Make("kept").GetObject().KeepAcrossScenes();
    Frame();
    // Loads up to kReady and stays there, with the first scene still active, until activation is
    // allowed.
    Scenes::LoadHeldBack(1);
    Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "first");
    EXPECT_EQ(Scenes::LoadProgress(), Scenes::kReady);

    Scenes::AllowActivation();
    // The change comes after late update: the old scene is disabled and destroyed, then the new
    // one created. Its start waits for the next frame.
    EXPECT_THAT(ShortFrame(), ElementsAre("kept update", "first update", "kept late", "first late", "first disable",
                                          "first destroy", "second create", "second enable"));
    EXPECT_EQ(Manager::Instance()->GetObject().name, "second");
    EXPECT_FALSE(Scenes::Load(2));
    EXPECT_FALSE(Scenes::Load("third"));
}

TEST_F(LifecycleTest, ALongFrameIsCappedAndAStoppedClockRunsNoPhysicsStep) {
    Make("a");
    // Ten seconds at once would need far more physics steps; the cap stops at 16.
    Frame(10);
    EXPECT_EQ(std::ranges::count(TakeDiary(), "a fixed"), 16);
    // With the scale at zero, update and late update still run but time does not advance.
    Time::SetScale(0);
    Frame(0.1f);
    EXPECT_THAT(TakeDiary(), ElementsAre("a update", "a late"));
    EXPECT_EQ(Time::Delta(), 0);
}

TEST_F(LifecycleTest, AChildFollowsItsParentAndCanKeepItsPlaceUnderAnother) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = parent.AddChild("middle").AddChild("child");
    child.GetTransform().SetLocalPosition({0, 0, 1});
    EXPECT_EQ(child.GetTransform().Position(), Vector3(0, 0, 1));
    // The turn takes forward to right and the scale doubles it, so local (0, 0, 1) ends up at (2,
    // 0, 0) in the world.
    parent.GetTransform().SetLocalEuler({0, 90, 0});
    parent.GetTransform().SetLocalScale(Vector3(2));
    EXPECT_TRUE(NearlyEqual(child.GetTransform().Position(), {2, 0, 0}));

    // Leaving the parent keeps the place in the world, so the parent's turn and scale move into
    // the child's own local values.
    child.SetParent(nullptr);
    EXPECT_TRUE(NearlyEqual(child.GetTransform().LocalPosition(), {2, 0, 0}));
    EXPECT_EQ(child.GetTransform().LocalScale(), Vector3(2));
    // An object cannot go under its own descendant, as that would close a loop.
    EXPECT_THROW(parent.SetParent(parent.FindChild("middle")), std::invalid_argument);
}

class Counter : public Component {
public:
    Signal<int>* source = nullptr;
    int total = 0;

    void OnEnable() override {
        // Still null when Add first enables the component, so a source set later is heard from the
        // next enabling on.
        if (source != nullptr) {
            Listen(*source, &Counter::Count);
        }
    }
    void Count(int amount) { total += amount; }
};

TEST_F(LifecycleTest, ASignalCallsThoseListedWhenTheRaiseBegan) {
    Signal<int> signal;
    auto& counter = Add<Counter>();
    // The first listener removes the second during the first raise. That raise still reaches it
    // and adds 1; the raise of 10 does not.
    signal.Add({counter, [&] { signal.Remove({counter, &Counter::Count}); }});
    signal.Add({counter, &Counter::Count});
    signal(1);
    signal(10);
    EXPECT_EQ(counter.total, 1);

    // The lambda is still listed, but is tied to counter and goes with it.
    Destroy(counter);
    Frame();
    EXPECT_TRUE(signal.IsEmpty());
}

TEST_F(LifecycleTest, ANewSceneStartsBeforeItGetsInput) {
    struct Clicker : FrameDriver {
        void ReadInput() override { Shared<Diary>().emplace_back("click"); }
    } clicker;
    Scenes::Add("Next", [] { Make("a"); });
    Scenes::Load("Next");
    // Brings in the scene with create and enable; start belongs to the next frame, ahead of the
    // click.
    Frame();
    world.Frame(0, clicker);
    EXPECT_THAT(TakeDiary(), ElementsAre("a create", "a enable", "a start", "click", "a update", "a late"));
}

TEST_F(LifecycleTest, ListeningLastsUntilTheComponentIsDisabled) {
    Signal<int> signal;
    auto& counter = Add<Counter>();
    counter.source = &signal;
    for (const int amount : {1, 10}) {
        // The 100 falls on a disabled component and is lost. If enabling again listed it twice,
        // the 10 would count double and the total would pass 11.
        counter.SetEnabled(false);
        signal(100);
        counter.SetEnabled(true);
        signal(amount);
    }
    EXPECT_EQ(counter.total, 11);
}

}  // namespace
