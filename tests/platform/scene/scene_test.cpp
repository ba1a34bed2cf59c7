/*
 * Runs scenes, objects, routines and transforms through whole frames and compares what happened
 * with a written trace. Components get the shared trace by injection and append to it in their
 * callbacks, and a test reads and empties it between steps. The host's frame equals the fixed
 * step, so each step brings exactly one fixed step and fifty of them make a second. Loading,
 * unloading and destruction are asked for first and take effect in a later step.
 */
#include "platform/tween/tween.hpp"
#include "support/allocation_counter.hpp"
#include "support/game_test.hpp"

namespace tresses {
namespace {

using Trace = std::string;

/// Notes each of its steps as "name.step ".
struct Witness : Component {
  Trace* trace = nullptr;
  bool fails = false;

  void Construct(Trace& shared) {
    // The pointer is set here, before any other callback, because the first note already writes
    // through it.
    trace = &shared;
    Note("injected");
  }
  void Note(const char* step) const { *trace += Owner().name + "." + step + " "; }
  void Ring() const { Note("ring"); }
  // The first wait follows the game's clock, which scaling can stop, and the second the real one.
  // The failure is checked between the waits and the second ring, so it can be switched on while
  // the routine is waiting.
  Routine RingTwice(float seconds) {
    co_await Wait{seconds};
    Ring();
    co_await WaitRealTime{seconds};
    if (fails) Fail("broken");
    Ring();
  }

  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  REFLECT(Witness, Ring)
};
REGISTER_TYPE(Witness);

struct Ticker : Witness {
  void OnFirstFrame() override { Note("first"); }
  void OnFixedStep() override { Note("fixed"); }
  void OnFrame() override { fails ? Fail("broken") : Note("frame"); }
  void OnLateFrame() override { Note("late"); }
};

struct Landlord : Service {
  Ref<SceneObject> office;
  // The office has no parent, so the scene it ends up in depends on whose service is being built.
  void Construct() { office = CreateObject("Office"); }
};
struct LandlordInstaller : Installer {
  void InstallBindings(Container& container) override { container.Bind<Landlord>(); }
  REFLECT(LandlordInstaller)
};
REGISTER_TYPE(LandlordInstaller);

class SceneTest : public GameTest {
 protected:
  SceneTest() {
    Patch("project.json",
          R"({"scenes": [{"name": "Hall", "file": "hall.json"}, {"name": "House", "file": "house.json"}]})");
    content.Write("hall.json", R"({"objects": []})");
    content.Write("house.json", R"({"installers": [{"$type": "LandlordInstaller"}], "objects": [
        {"name": "a", "components": {"Witness": {}}}, {"name": "b", "components": {"Witness": {}}},
        {"name": "off", "active": false, "components": {"Witness": {}}}]})");
    StartEngine();
    // The trace is bound after the engine has started and before any scene is loaded, so that each
    // witness can be given it.
    Scenes::Services().BindInstance(_trace);
    host->frameSeconds = Time::kFixedStep;
  }
  // The trace is a member of this class and would be gone before the base class lets go of the
  // host. Ending the host first lets the last objects write their notes while the trace exists.
  ~SceneTest() override { host.reset(); }

  /// What happened since the last call.
  Trace Seen() { return std::exchange(_trace, {}); }

 private:
  Trace _trace;
};

TEST_F(SceneTest, ASceneIsInjectedWholeBeforeAnythingIsCreated) {
  Scenes::Load("House");
  EXPECT_EQ(Seen(), "");
  host->Step();
  // The inactive object is injected with the others, but its creation waits until it is first
  // switched on.
  EXPECT_EQ(Seen(), "a.injected b.injected off.injected a.created a.enabled b.created b.enabled ");

  At("off").SetActive(true);
  EXPECT_EQ(Seen(), "off.created off.enabled ");
  Scenes::Unload("House");
  host->Step();
  EXPECT_EQ(Seen(), "a.disabled b.disabled off.disabled a.destroyed b.destroyed off.destroyed ");
}

TEST_F(SceneTest, RootObjectsBelongToTheActiveSceneUnlessAServiceIsBeingBuilt) {
  Scenes::Load("Hall");
  Scenes::Load("House");
  host->Step();
  const Ref landlord(Resolve<Landlord>());
  const Ref office = landlord->office, guest = Ref(CreateObject("Guest")), kept = Ref(CreateObject("Kept"));
  Scenes::KeepAcrossScenes(*kept);

  // Hall was loaded first and is the active scene, so the guest goes with it. The office was made
  // while a service of House was being built, so it stays until House is unloaded.
  Scenes::Unload(0);
  host->Step();
  EXPECT_TRUE(office);
  EXPECT_FALSE(guest);

  Scenes::Unload("House");
  host->Step();
  EXPECT_FALSE(office || landlord);
  EXPECT_TRUE(kept);
}

TEST_F(SceneTest, StepsRunInTheFramesOrderAndAFailureStopsOnlyItself) {
  Ticker& a = CreateObject("a").Add<Ticker>();
  Ticker& b = CreateObject("b").Add<Ticker>();
  a.StartRoutine(a.RingTwice(0));
  // Destruction waits for the end of the frame, so b still gets its full set of callbacks in the
  // next step.
  Destroy(b);
  Seen();

  host->Step();
  EXPECT_EQ(Seen(),
            "a.first b.first a.fixed b.fixed a.frame b.frame a.ring a.late b.late b.disabled b.destroyed ");

  a.fails = true;
  host->Step();
  EXPECT_EQ(Seen(), "a.fixed a.late ");
  // One error comes from the frame callback and one from the routine's second half. The fixed and
  // late steps still run.
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Ticker on a: broken", "Ticker on a: broken"));

  a.SetEnabled(false);
  host->Step();
  EXPECT_EQ(Seen(), "a.disabled ");
}

TEST_F(SceneTest, DestructionTakesTheChildrenAndWaitsForItsDelay) {
  const Ref parent(CreateObject("parent"));
  const Ref child(CreateObject("child", parent.Get()).Add<Witness>());
  Destroy(*parent, 1);
  // The parent goes after one second and takes the child along, a second before the child's own
  // time. The last run passes that time to show that the outdated request does no harm.
  Destroy(child->Owner(), 2);

  host->Step(49);
  EXPECT_TRUE(child);
  host->Step();
  EXPECT_FALSE(parent || child);
  host->Run(2);
}

TEST_F(SceneTest, RoutinesWaitOnTheirClocksAndEndWithTheirObject) {
  Witness& a = CreateObject("a").Add<Witness>();
  a.StartRoutine(a.RingTwice(1));
  // Had it not been stopped, this routine would have rung at step 25, before the empty trace is
  // checked.
  a.StopRoutine(a.StartRoutine(a.RingTwice(0.5f)));
  Seen();
  host->Step(49);
  EXPECT_EQ(Seen(), "");
  host->Step();
  EXPECT_EQ(Seen(), "a.ring ");
  Time::SetScale(0);
  // Game time stands still here, so the second ring shows that the routine's second wait runs on
  // real time.
  host->Run(1);
  EXPECT_EQ(Seen(), "a.ring ");

  Time::SetScale(1);
  a.StartRoutine(a.RingTwice(0.1f));
  a.Invoke("Ring", 0.1f);
  a.Invoke("Missing", 0.1f);
  a.CancelInvoke("Missing");
  a.Owner().SetActive(false);
  host->Run(1);
  // The single ring comes from the invocation, as the routine ended when its object was switched
  // off.
  EXPECT_EQ(Seen(), "a.disabled a.ring ") << "an invocation outlasts being switched off";
}

TEST_F(SceneTest, TransformsFollowTheirParentsAndKeepTheirPlaceWhenMoved) {
  SceneObject& parent = CreateObject("parent");
  SceneObject& child = CreateObject("child", &parent);
  child.SetLocalPosition(kForward);
  child.ClearMoved();
  // The scale is 1 already, and setting the same value must not mark the child as moved.
  parent.SetLocalScale(1);
  EXPECT_FALSE(child.HasMoved());

  parent.SetPosition(kUp);
  parent.SetEuler({0, 90, 0});
  parent.SetLocalScale(2);
  EXPECT_TRUE(child.HasMoved());
  // The child's (0, 0, 1) is doubled, turned a quarter to (2, 0, 0) and lifted by 1.
  EXPECT_THAT(child.Position(), IsNear(Vec3(2, 1, 0)));
  EXPECT_THAT(child.InverseTransformPoint({4, 1, 0}), IsNear(kForward));
  EXPECT_THROW(parent.SetParent(&child), std::runtime_error);

  child.SetParent(nullptr);
  // Without a parent, the local values take over what the world values were.
  EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(2, 1, 0)));
  EXPECT_THAT(child.Forward(), IsNear(kRight));
  EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));
}

TEST_F(SceneTest, AFrameInWhichNothingIsCreatedAllocatesNothing) {
  struct Blinker : Component {
    void OnFrame() override { Owner().Children()[0]->SetActive(Time::Frame() % 2 == 0); }
  };
  SceneObject& lamp = CreateObject("lamp");
  CreateObject("bulb", &lamp).Add<Component>();
  lamp.Add<Blinker>();
  TweenScale(lamp, 2, 0.1f).Loop(ELoop::Yoyo);
  // This first tap comes before the count, so that memory taken once, on first use, is left out.
  host->Tap({1, 1});

  const size_t before = AllocationCount();
  host->Tap({2, 2});
  host->Run(1);
  EXPECT_EQ(AllocationCount(), before);
}

TEST_F(SceneTest, ARoutineStartedAfterOneOfItsSizeHasEndedAllocatesNothing) {
  struct Blinker : Component {
    Routine BlinkOnce() {
      Owner().SetActive(true);
      co_await NextFrame{};
    }
  };
  Blinker& blinker = CreateObject("blinker").Add<Blinker>();
  blinker.StartRoutine(blinker.BlinkOnce());
  // The first routine must have ended before the second starts, because its memory can be used
  // again only then.
  host->Run(2);

  const size_t before = AllocationCount();
  blinker.StartRoutine(blinker.BlinkOnce());
  host->Run(2);
  EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace tresses
