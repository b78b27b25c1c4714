/*
 * Follows scene objects through creation, frames, loading, reparenting and destruction, and events
 * through their listeners. Probe writes each life-cycle step into a list shared with the Scene
 * fixture; a test runs some frames, then takes the list and compares it whole. A callback in Probe
 * lets a test throw, deactivate or destroy from inside a step. Destroy takes effect only within
 * the next frame, so tests run one before they look for dead references.
 */
#include <gmock/gmock.h>

#include "engine/core/Event.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/tasks/Waits.h"
#include "tests/support/Frames.h"
#include "tests/support/LogWatch.h"
#include "tests/support/Matchers.h"

namespace engine {
namespace {

using namespace testing;
using Steps = std::vector<std::string>;

/// Notes its life-cycle steps, and lets a test act inside any of them.
class Probe final : public Component {
public:
    std::function<void(Probe&, std::string_view)> onStep;

    // Sharing the list keeps it alive even for a probe that outlives the fixture.
    explicit Probe(std::shared_ptr<Steps> steps) : _steps(std::move(steps)) {}

private:
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    void Note(const char* step) {
        // The step is recorded before the callback runs, so it is in the list even if the callback
        // throws or destroys this object.
        _steps->push_back(Object().Name() + " " + step);
        if (onStep) onStep(*this, step);
    }

    std::shared_ptr<Steps> _steps;
};

class Linked final : public Component {
public:
    Ref<SceneObject> target;
    Ref<SceneObject> spare;

    void Fields(FieldTable& table) override {
        ENGINE_FIELDS(table, target);
        // A field added this way may stay empty, whereas an empty target makes the loading of a
        // scene fail.
        table.AddOptional("spare", spare);
    }
};

class Scene : public Test {
protected:
    Probe& AddProbe(SceneObject& object) { return object.AddComponent<Probe>(_steps); }
    // Empties the shared list as it returns it, so the next check sees only later steps.
    Steps TakeSteps() { return std::exchange(*_steps, {}); }

private:
    std::shared_ptr<Steps> _steps = std::make_shared<Steps>();
};

TEST_F(Scene, RunsTheLifeCycleInOrder) {
    SceneObject& parent = SceneObject::Create("a");
    const Ref<Probe> probe = AddProbe(parent.AddChild("b"));
    // On an active object both steps run inside AddComponent; start waits for the first frame.
    EXPECT_THAT(TakeSteps(), ElementsAre("b awake", "b enable"));

    // The object is active already, so this adds no step.
    parent.SetActive(true);
    RunFrames(2);
    parent.SetActive(false);
    RunFrames(1);
    parent.SetActive(true);
    // The object lives on through one more frame: it gets its last update, then disable and
    // destroy.
    Destroy(parent);
    EXPECT_TRUE(probe);
    RunFrames(1);

    EXPECT_THAT(TakeSteps(), ElementsAre("b start", "b update", "b update", "b disable", "b enable", "b update",
                                         "b disable", "b destroy"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Object(), DeadReference);
}

TEST_F(Scene, AnObjectMayDeactivateOrDestroyItselfInAnyStep) {
    // The steps expected when the object deactivates itself. Doing so in awake means that enable
    // never comes, and so neither does disable.
    const std::pair<std::string, Steps> cases[] = {
        {"awake", {"a awake"}},
        {"enable", {"a awake", "a enable", "a disable"}},
        {"start", {"a awake", "a enable", "a start", "a disable"}},
        {"update", {"a awake", "a enable", "a start", "a update", "a disable"}},
    };
    for (const bool destroys : {false, true}) {
        // Each case is copied, because the list is extended below while the table is const.
        for (auto [trigger, expected] : cases) {
            // The template attaches the callback before awake runs. With a plain Create, awake and
            // enable would be over by the time AddProbe returned.
            Instantiate(Template("a", [&](SceneObject& object) {
                AddProbe(object).onStep = [destroys, when = trigger](Probe& probe, std::string_view step) {
                    if (step == when) destroys ? DestroyImmediately(probe.Object()) : probe.Object().SetActive(false);
                };
            }));
            RunFrames(2);
            // Destruction takes the same path as deactivation and only adds this step at the end.
            if (destroys) expected.emplace_back("a destroy");
            EXPECT_EQ(TakeSteps(), expected) << trigger;
        }
    }
}

TEST_F(Scene, AFaultInOneStepIsLoggedAndTheRestGoOn) {
    AddProbe(SceneObject::Create("a")).onStep = [](Probe&, std::string_view step) {
        if (step == "update") throw std::runtime_error("boom");
    };
    AddProbe(SceneObject::Create("b"));
    RunFrames(1);

    // The frame must reach b even though a, created before it, throws in the same step.
    EXPECT_THAT(TakeSteps(), Contains("b update"));
    EXPECT_EQ(LogWatch::Take("Unhandled exception in Update of a (Probe): boom"), 1);
}

TEST_F(Scene, ABackgroundLoadSleepsUntilAllowedAndSparesPersistentObjects) {
    const Ref<SceneObject> old = SceneObject::Create("old");
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->MakePersistent();
    Scenes::Register("next", [&] {
        AddProbe(SceneObject::Create("a"));
        AddProbe(SceneObject::Create("b"));
    });

    Scenes::LoadInBackground("next");
    // However many frames pass, a held load stays at this progress and does not call the
    // registered function, so there are no steps and no Probe to find.
    RunFrames(5);
    EXPECT_EQ(Scenes::LoadProgress(), Scenes::kProgressWhenHeld);
    EXPECT_THAT(TakeSteps(), IsEmpty());
    EXPECT_FALSE(Scenes::FindComponent<Probe>());

    Scenes::AllowActivation();
    RunFrames(1);
    // Each object wakes and is enabled as it is made; both starts then come before the first
    // update, all in one frame.
    EXPECT_THAT(TakeSteps(), ElementsAre("a awake", "a enable", "b awake", "b enable", "a start", "b start", "a update",
                                         "b update"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
}

TEST_F(Scene, AnUnwiredFieldIsNamedAtStartUp) {
    Scenes::Register("broken", [] {
        SceneObject& panel = SceneObject::Create("Hud").AddChild("Panel");
        // The check must reach inactive objects too, although their components have not been
        // enabled.
        panel.SetActive(false);
        panel.AddComponent<Linked>();
    });
    EXPECT_THAT(
        [] { Scenes::Load("broken"); },
        ThrowsMessage<std::logic_error>(AllOf(HasSubstr("'target' of Hud/Panel (Linked)"), Not(HasSubstr("spare")))));
}

TEST_F(Scene, ReparentingKeepsTheWorldPoseAlsoUnderAScaleOfZero) {
    // The child is 4 units towards world -z from the parent, so its local x is 2 under a scale of
    // 2. Under 0 that division is impossible.
    for (const float scale : {2.0f, 0.0f}) {
        SceneObject& parent = SceneObject::Create("parent");
        parent.SetPosition({5, 0, 0});
        parent.SetRotation(FromYaw(90));
        parent.SetLocalScale(scale);
        SceneObject& child = SceneObject::Create("child");
        child.SetPosition({5, 1, -4});

        child.SetParent(parent);
        // The pose can only be compared once the scale is usable again; the child must then stand
        // where it was before it was reparented.
        if (scale == 0) parent.SetLocalScale(1);

        EXPECT_THAT(child.Position(), IsNear(Vec3(5, 1, -4)));
        EXPECT_THAT(child.Forward(), IsNear(kForward));
        EXPECT_THAT(child.WorldScale(), IsNear(Vec3(1)));
        EXPECT_GT(child.LocalPosition().x, 0) << "a yaw of 90 turns local +x to world -z";
    }
}

TEST(Rotations, EulerAnglesSurviveARoundTrip) {
    // Angles come back within 0 to 360, so 270 does not return as -90. At a pitch of 90, yaw and
    // roll turn about the same axis, and the whole turn is expected in yaw.
    for (const Vec3& angles : {Vec3(0, 270, 0), Vec3(30, 100, 200), Vec3(315, 0, 10), Vec3(90, 40, 0)}) {
        EXPECT_THAT(ToEuler(FromEuler(angles)), IsWithin(0.05f, angles));
    }
}

class Counter final : public Component {
public:
    int count = 0;

    void Raise() { ++count; }
};

TEST(Events, CallASnapshotAllowDuplicatesAndForgetTheDead) {
    Event<> event;
    auto& counter = SceneObject::Create("counter").AddComponent<Counter>();
    // Removes one of the two equal registrations while the event is being raised. The first Raise
    // still calls both, as it works on a snapshot, and gives 2; later ones call the one left.
    const ListenerId remover = event.Add(Owner::None(), [&] { event.Remove(&counter, &Counter::Raise); });
    event.Add(Owner::None(), [] { throw std::runtime_error("boom"); });
    event.Add(&counter, &Counter::Raise);
    event.Add(&counter, &Counter::Raise);

    event.Raise();
    EXPECT_EQ(counter.count, 2);
    // With the remover gone, the last registration survives the second Raise, which brings the
    // count to 3.
    event.Remove(remover);
    event.Raise();
    EXPECT_EQ(counter.count, 3);

    Destroy(counter.Object());
    // Destruction is complete only after a frame; raising the event before that would still find
    // the counter alive.
    RunFrames(1);
    event.Raise();  // the sanitizers would see a call on the freed counter
    EXPECT_EQ(LogWatch::Take("boom"), 3);
}

}  // namespace
}  // namespace engine
