/*
 * Checks when the engine calls behaviours and when its deferred work takes effect, by stepping
 * frames and comparing a log of calls with the exact expected order. Creation and enabling happen
 * inside the call that causes them, while start and updates wait for a frame. Destruction, posted
 * callbacks and scene loads are put off to a frame boundary, so tests check the state both before
 * and after the step that applies them.
 */
#include <gtest/gtest.h>

#include "engine_fixture.hpp"
#include "platform/core/scene_manager.hpp"

using namespace platform;
using testing_support::EngineTest;
using testing_support::Probe;
using Strings = std::vector<std::string>;

TEST_F(EngineTest, CreatedRunsAtOnceStartWaitsForTheFirstFrame) {
  GameObject& a = engine.create_object("A");
  a.add_component<Probe>(log);
  EXPECT_EQ(log, (Strings{"A:created", "A:enabled"}));
  engine.step(testing_support::kFrame);
  EXPECT_EQ(log, (Strings{"A:created", "A:enabled", "A:start"}));
  // The first frame runs start and also the first update.
  EXPECT_EQ(a.get_component<Probe>()->updates, 1);
}

TEST_F(EngineTest, InactiveObjectIsCreatedInsideTheCallThatActivatesIt) {
  GameObject& panel = engine.create_object("Panel");
  panel.set_active(false);
  auto& p = panel.add_component<Probe>(log);
  // Adding a component to an inactive object makes no calls, and frames do not change that.
  // Activation then makes the created and enabled calls before set_active returns.
  frames(3);
  EXPECT_TRUE(log.empty());
  panel.set_active(true);
  EXPECT_EQ(log, (Strings{"Panel:created", "Panel:enabled"}));
  EXPECT_FALSE(p.started());
  engine.step(testing_support::kFrame);
  EXPECT_TRUE(p.started());
  EXPECT_EQ(log.back(), "Panel:start");
}

TEST_F(EngineTest, BuildScopeDefersCreatedUntilTheTreeExists) {
  struct Finder : Behaviour {
    GameObject* found = nullptr;
    void on_created() override { found = game_object().engine().find("Root/Later"); }
  };
  Finder* finder = nullptr;
  {
    // While the scope is open on_created is held back. Without it Finder would search as soon as
    // it was added, before Later exists, and find nothing. The calls run when the scope closes at
    // the end of this block, so the checks on the result come after it.
    Engine::BuildScope scope(engine);
    GameObject& root = engine.create_object("Root");
    finder = &root.add_component<Finder>();
    engine.create_object("Later", &root);
    EXPECT_FALSE(finder->created());
  }
  ASSERT_TRUE(finder->created());
  EXPECT_NE(finder->found, nullptr);
}

TEST_F(EngineTest, TemplateIsCreatedBeforeInstantiateReturnsAndStartsAfter) {
  GameTemplate t{"Fish", [this](GameObject& root) {
                   root.add_component<Probe>(log);
                   engine.create_object("Tail", &root);
                 }};
  // The builder has filled the object and its created and enabled calls have run by the time this
  // returns, so the caller gets a complete tree at the given position. Start still waits for a
  // frame.
  GameObject& fish = engine.instantiate(t, {2, 3, 0});
  EXPECT_EQ(log, (Strings{"Fish:created", "Fish:enabled"}));
  EXPECT_EQ(fish.transform().position(), Vec3(2, 3, 0));
  EXPECT_NE(fish.find("Tail"), nullptr);
  frames(1);
  EXPECT_EQ(log.back(), "Fish:start");
}

TEST_F(EngineTest, StartRunsOnceAcrossDeactivation) {
  GameObject& a = engine.create_object("A");
  a.add_component<Probe>(log);
  frames(1);
  a.set_active(false);
  a.set_active(true);
  frames(2);
  // Disabled and enabled repeat with each change of state, but start is not called a second time.
  EXPECT_EQ(log, (Strings{"A:created", "A:enabled", "A:start", "A:disabled", "A:enabled"}));
}

TEST_F(EngineTest, ObjectsAreCalledInCreationOrder) {
  for (const char* n : {"1", "2", "3"}) engine.create_object(n).add_component<Probe>(log).log_updates = true;
  log.clear();
  frames(1);
  // The frame starts all new behaviours before it updates the first one, so an update can count on
  // its neighbours having started.
  EXPECT_EQ(log, (Strings{"1:start", "2:start", "3:start", "1:update", "2:update", "3:update"}));
}

namespace {
// The frame walks only behaviours that override a hook; Behaviour's own hooks are protected, so
// the check must still see a class that keeps them, and count a non-public override as one.
struct KeepsAll : Behaviour {};
struct HiddenUpdate : Behaviour {
 private:
  void on_update() override {}
};
struct LateOnly : Behaviour {
 public:
  void on_late_update() override {}
};
static_assert(keeps_default_update<KeepsAll>() && keeps_default_late_update<KeepsAll>() &&
              keeps_default_fixed_update<KeepsAll>());
// Each hook is judged separately: overriding update does not make a class count as overriding late
// update, and the next line shows the reverse.
static_assert(!keeps_default_update<HiddenUpdate>() && keeps_default_late_update<HiddenUpdate>());
static_assert(keeps_default_update<LateOnly>() && !keeps_default_late_update<LateOnly>());

// Overrides its hook in a protected section and makes an updating object during its first one.
struct Maker : Behaviour {
  explicit Maker(Strings& log) : log_(log) {}

 protected:
  void on_update() override {
    log_.push_back("M:update");
    // Without this flag a new object would be made each frame, and the expected logs would grow.
    if (made_) return;
    made_ = true;
    // Adds an updating behaviour while the engine is in the middle of its updates, so the list
    // being walked must cope with growing.
    game_object().engine().create_object("4").add_component<Probe>(log_).log_updates = true;
  }

 private:
  Strings& log_;
  bool made_ = false;
};
}  // namespace

TEST_F(EngineTest, FrameCallsKeepCreationOrderAcrossMadeDestroyedAndReenabled) {
  auto probe = [&](const char* name) -> Probe& {
    auto& p = engine.create_object(name).add_component<Probe>(log);
    p.log_updates = true;
    return p;
  };
  Probe& one = probe("1");
  probe("2");
  engine.create_object("M").add_component<Maker>(log);
  engine.create_object("Idle").add_component<KeepsAll>();
  probe("3");
  log.clear();
  frames(1);
  // Object 4 is created and enabled at once in the middle of M's update, but gets no start or
  // update in this frame. The walk goes on to 3 undisturbed.
  EXPECT_EQ(log, (Strings{"1:start", "2:start", "3:start", "1:update", "2:update", "M:update", "4:created",
                          "4:enabled", "3:update"}));
  log.clear();
  // Marked between frames, 2 gets no update in the coming frame, though its disabled and destroyed
  // calls come only after the others have updated.
  engine.destroy(engine.find_by_name("2"));
  frames(1);
  EXPECT_EQ(log, (Strings{"4:start", "1:update", "M:update", "3:update", "4:update", "2:disabled", "2:destroyed"}));
  log.clear();
  one.set_enabled(false);
  frames(1);
  // Enabling it again must put it back in its first place by creation order, not at the end, and
  // must not call start again.
  one.set_enabled(true);
  frames(1);
  EXPECT_EQ(log, (Strings{"1:disabled", "M:update", "3:update", "4:update", "1:enabled", "1:update", "M:update",
                          "3:update", "4:update"}));
  // Late updates ran in frames one, two and four; the third passed while it was disabled.
  EXPECT_EQ(one.late_updates, 3);  // none while disabled
}

TEST_F(EngineTest, DeactivatingAParentStopsChildrenAndDisabledBehavioursGetNoFrames) {
  GameObject& parent = engine.create_object("P");
  GameObject& child = engine.create_object("C", &parent);
  auto& p = child.add_component<Probe>(log);
  frames(1);
  parent.set_active(false);
  EXPECT_FALSE(child.active_in_hierarchy());
  // The child keeps its own active flag when the parent is switched off, so it comes back with the
  // parent.
  EXPECT_TRUE(child.active_self());
  frames(3);
  EXPECT_EQ(p.updates, 1);
  parent.set_active(true);
  // Now the object is active but the behaviour is not, so the count must stay at 1 for this second
  // reason.
  p.set_enabled(false);
  frames(3);
  EXPECT_EQ(p.updates, 1);
  p.set_enabled(true);
  frames(1);
  EXPECT_EQ(p.updates, 2);
}

TEST_F(EngineTest, FixedStepRunsFiftyTimesASecondAndStopsAtTimeScaleZero) {
  auto& p = engine.create_object("A").add_component<Probe>(log);
  frames(1);  // start
  int before = p.fixed_updates;
  frames(60);
  // Sixty frames make one second, so 50 calls mean a fixed step of 0.02 s. Some frames therefore
  // run no fixed step.
  EXPECT_EQ(p.fixed_updates - before, 50);
  engine.time().time_scale = 0;
  before = p.fixed_updates;
  frames(60);
  EXPECT_EQ(p.fixed_updates, before);
  // Late updates ignore the time scale: 1 + 60 + 60 frames give 121.
  EXPECT_EQ(p.late_updates, 121);
}

TEST_F(EngineTest, DestroyTakesEffectAtTheEndOfTheFrameAndTwiceIsHarmless) {
  GameObject& a = engine.create_object("A");
  engine.create_object("Child", &a).add_component<Probe>(log);
  Ref<GameObject> ref(a);
  frames(1);
  engine.destroy(&a);
  engine.destroy(&a);
  // Until the frame ends the object still exists, so references to it still hold.
  EXPECT_TRUE(ref);
  frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(engine.find_by_name("Child"), nullptr);
  // The child is destroyed with its parent, and asking twice still gives one disabled and one
  // destroyed call.
  EXPECT_EQ(log, (Strings{"Child:created", "Child:enabled", "Child:start", "Child:disabled", "Child:destroyed"}));
}

TEST_F(EngineTest, DelayedDestroyFollowsGameTime) {
  GameObject& a = engine.create_object("A");
  Ref<GameObject> ref(a);
  engine.destroy(&a, 0.5f);
  // 0.5 s is 30 frames. The test looks after 29 and after 31, leaving out frame 30, where rounding
  // could tip it either way.
  frames(29);
  EXPECT_TRUE(ref);
  frames(2);
  EXPECT_FALSE(ref);
}

TEST_F(EngineTest, NeverActivatedObjectIsNotToldItWasDestroyed) {
  GameObject& a = engine.create_object("A");
  a.set_active(false);
  a.add_component<Probe>(log);
  engine.destroy(&a);
  frames(1);
  // It was never told it was created, so it gets no disabled or destroyed call either.
  EXPECT_TRUE(log.empty());
}

TEST_F(EngineTest, FindsByPathAndNameIncludingInactive) {
  GameObject& canvas = engine.create_object("Canvas");
  GameObject& gui = engine.create_object("GUI", &canvas);
  GameObject& panel = engine.create_object("PausePanel", &gui);
  engine.create_object("BtnContinue", &panel);
  panel.set_active(false);
  EXPECT_EQ(engine.find("Canvas/GUI/PausePanel"), &panel);
  // A leading slash is accepted, though path() returns names without one.
  EXPECT_EQ(engine.find("/Canvas/GUI/PausePanel"), &panel);
  EXPECT_EQ(engine.find("Canvas/GUI/Nope"), nullptr);
  EXPECT_EQ(engine.find(""), nullptr);
  EXPECT_EQ(canvas.find("GUI/PausePanel/BtnContinue")->name(), "BtnContinue");
  EXPECT_EQ(engine.find_by_name("BtnContinue")->path(), "Canvas/GUI/PausePanel/BtnContinue");
}

TEST_F(EngineTest, FindTriesEveryRootOfTheSameName) {
  engine.create_object("Canvas");
  GameObject& second = engine.create_object("Canvas");
  GameObject& mark = engine.create_object("Mark", &second);
  // The first Canvas has no Mark, so the search must go on to the next root rather than give up
  // there.
  EXPECT_EQ(engine.find("Canvas/Mark"), &mark);
}

TEST_F(EngineTest, PostedCallbacksRunOnALaterFrameAndNotForAGoneOwner) {
  struct Poster : Behaviour {
    int* ran;
    explicit Poster(int* r) : ran(r) {}
    void on_update() override {
      // The callback copies the pointer instead of using the component, and names the component as
      // owner so that it is dropped if the component goes.
      if (game_object().engine().time().frame == 2) game_object().engine().post([r = ran] { ++*r; }, Ref<Object>(this));
    }
  };
  int ran = 0;
  GameObject& a = engine.create_object("A");
  a.add_component<Poster>(&ran);
  frames(2);
  EXPECT_EQ(ran, 0);  // posted inside frame 2: not in that frame
  frames(1);
  EXPECT_EQ(ran, 1);

  GameObject& gone = engine.create_object("Gone");
  Ref<Object> owner(&gone);
  engine.destroy(&gone);
  // The object must be really gone before posting, so that the owner reference is already empty.
  frames(1);
  engine.post([&] { ran += 10; }, owner);
  engine.post([&] { ran += 100; });
  frames(1);
  // The first callback had added 1, and the one without an owner adds 100. The one with the lost
  // owner would have added 10.
  EXPECT_EQ(ran, 101);
}

TEST(Scenes, LoadIsDeferredAliasedAndKeepsPersistentObjects) {
  Engine engine;
  std::vector<std::string> built;
  SceneManager::register_builder("TestSceneA", [&](Engine& e) { built.push_back("A"); e.create_object("InA"); });
  SceneManager::register_builder("Scenes/TestSceneB", [&](Engine& e) { built.push_back("B"); e.create_object("InB"); });
  // Unlike load_scene, this switches before it returns, so Keeper is created in scene A.
  ASSERT_TRUE(engine.load_scene_now("TestSceneA"));
  GameObject& keeper = engine.create_object("Keeper");
  engine.dont_destroy_on_load(keeper);
  ASSERT_TRUE(SceneManager::load_scene("Scenes/TestSceneB"));
  EXPECT_EQ(engine.scene_name(), "TestSceneA");  // the old scene runs to the end of the frame
  EXPECT_NE(engine.find("InA"), nullptr);
  engine.step(1.0 / 60);
  // The scene was registered and requested with a folder prefix, but its name is the last part
  // alone.
  EXPECT_EQ(engine.scene_name(), "TestSceneB");
  EXPECT_EQ(engine.find("InA"), nullptr);
  EXPECT_NE(engine.find("InB"), nullptr);
  EXPECT_NE(engine.find("Keeper"), nullptr);
  SceneManager::reload_current();
  engine.step(1.0 / 60);
  // Reloading also waits for the frame, then runs B's builder again.
  EXPECT_EQ(built, (std::vector<std::string>{"A", "B", "B"}));
  // An unknown name returns false and leaves the present scene in place.
  EXPECT_FALSE(SceneManager::load_scene("NoSuchScene"));
  engine.step(1.0 / 60);
  EXPECT_EQ(engine.scene_name(), "TestSceneB");
}

TEST_F(EngineTest, PostedCallbacksSkipAnOwnerMarkedForDestruction) {
  GameObject& a = engine.create_object("A");
  auto& comp = a.add_component<Probe>(log);
  int ran = 0;
  // The owner here is the component, while destroy() marks its object, so the check must look from
  // the component to the object it belongs to. The reference alone is not enough, as it still
  // holds when the frame starts.
  engine.post([&] { ++ran; }, Ref<Object>(&comp));
  engine.destroy(&a);  // between frames: still there when the next frame starts
  frames(1);
  EXPECT_EQ(ran, 0);
}
