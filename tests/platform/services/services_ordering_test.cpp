// The rule every outside service keeps: an answer never comes inside the call that caused it, it
// comes on a later frame through the main loop, and never to an owner destroyed in between.
#include <functional>
#include <memory>
#include <vector>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/services/desktop_ad_service.hpp"
#include "platform/services/desktop_purchase_service.hpp"
#include "platform/services/scripted_ad_service.hpp"
#include "platform/services/scripted_connectivity_probe.hpp"
#include "platform/services/scripted_purchase_service.hpp"
#include "platform/services/services.hpp"
#include "services_test_support.hpp"

namespace platform {
namespace {

// Success and failure bump the same counter, since the rule is about when an answer comes and not
// what it says. As a behaviour on the owner, the listener goes away with it. `count` must be set
// before initializing, because the callbacks dereference it unchecked.
class CountingListener : public Behaviour, public PurchaseListener {
 public:
  int* count = nullptr;
  void on_initialized(StoreController&, StoreExtensions&) override { ++*count; }
  void on_initialize_failed(InitializationFailure, std::optional<std::string>) override { ++*count; }
  PurchaseProcessingResult process_purchase(const Product&) override {
    ++*count;
    return PurchaseProcessingResult::Complete;
  }
  void on_purchase_failed(const Product&, PurchaseFailureReason) override { ++*count; }
};

// Installs a service on the engine, then makes one request for `owner` that bumps `count` when
// answered; what the request must keep alive goes into `keep`.
using Keep = std::vector<std::shared_ptr<void>>;
using Request = std::function<void(Engine&, GameObject& owner, int& count, Keep& keep)>;
struct Case {
  const char* name;
  Request request;
};

// Runs a piece of game code once, inside a frame, as a behaviour's frame call would.
class Once : public Behaviour {
 public:
  std::function<void()> fn;

 protected:
  void on_update() override {
    // `fn` is emptied before the call, so later frames find nothing to run, and the function being
    // run lives in the local `f` until it returns.
    if (auto f = std::exchange(fn, nullptr)) f();
  }
};

class OrderingRule : public ::testing::TestWithParam<Case> {
 protected:
  Engine engine;
  GameObject& owner = engine.create_object("Owner");
  Once& once = engine.create_object("Caller").add_component<Once>();
  int count = 0;
  Keep keep;  // released before the engine
};

TEST_P(OrderingRule, NotInsideTheCallNorItsFrameButOnALaterOne) {
  // Starts at -1 so that a request that was never made fails the check below instead of passing as
  // "no answer yet".
  int during_call = -1;
  once.fn = [&] {
    GetParam().request(engine, owner, count, keep);
    during_call = count;
  };
  // `Once` makes the request in the middle of this frame, so `during_call` tells an answer inside
  // the call apart from one later in the same frame, which `count` catches.
  engine.step(1.0 / 60);
  EXPECT_EQ(during_call, 0) << "answered inside the call";
  EXPECT_EQ(count, 0) << "answered in the frame of the call";
  test::frames(engine, 3);
  // Asks for at least one answer; how many a service gives is not part of this rule.
  EXPECT_GT(count, 0) << "never answered";
}

TEST_P(OrderingRule, NothingAfterTheOwnerIsDestroyed) {
  // The owner goes in the frame of the request (a scene change, a closed panel).
  once.fn = [&] {
    GetParam().request(engine, owner, count, keep);
    // Destroyed right after the request, while the answer is still pending. Of the four frames
    // below, the first makes the request and the other three are the same span in which the test
    // above does get its answer.
    engine.destroy(&owner);
  };
  test::frames(engine, 4);
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(engine.find("Owner"));
}

void load_ad(Engine& e, GameObject& owner, int& count, Keep&) {
  // The generic parameters accept the ad and the error alike, so a failed load counts as an answer
  // too.
  Services::of(e).ads().load(AdKind::Rewarded, "unit", [&count](auto, auto) { ++count; }, &owner);
}
void init_ads(Engine& e, GameObject& owner, int& count, Keep&) {
  Services::of(e).ads().initialize([&count] { ++count; }, &owner);
}
void banner(Engine& e, GameObject& owner, int& count, Keep& keep) {
  auto b = Services::of(e).ads().create_banner("unit", BannerEdge::Top, &owner);
  b->events.loaded = [&count] { ++count; };
  b->load();
  // A banner dropped by its holder goes away and reports nothing, so the pointer must outlive this
  // function for the answer to come.
  keep.push_back(b);
}
void inspector(Engine& e, GameObject& owner, int& count, Keep&) {
  Services::of(e).ads().open_inspector([&count](auto) { ++count; }, &owner);
}
void app_state(Engine& e, GameObject& owner, int& count, Keep&) {
  Services::of(e).ads().subscribe_app_state([&count](AppState) { ++count; }, &owner);
  // Subscribing alone causes no answer; this change of state is the event whose delivery is being
  // timed.
  Services::of(e).on_app_foreground();
}
void init_purchases(Engine& e, GameObject& owner, int& count, Keep&) {
  auto& l = owner.add_component<CountingListener>();
  l.count = &count;
  Services::of(e).purchases().initialize(l, {{"pack1"}}, &owner);
}
void restore(Engine& e, GameObject& owner, int& count, Keep&) {
  auto& l = owner.add_component<CountingListener>();
  int ignored = 0;
  l.count = &ignored;
  Services::of(e).purchases().initialize(l, {{"pack1"}}, &owner);
  // Takes no owner. The owner handed to `initialize` is the one link by which this callback can be
  // dropped when that object is destroyed.
  Services::of(e).purchases().restore_transactions([&count](bool) { ++count; });
}
void probe(Engine& e, GameObject& owner, int& count, Keep&) {
  Services::of(e).probe().check([&count](bool) { ++count; }, &owner);
}

template <class Service>
Request with_ads(Request r) {
  // Installs the service when the test runs and before `r` asks for it, so one request function
  // serves both implementations. `r` is copied into the result because the parameter is gone by
  // then.
  return [r](Engine& e, GameObject& o, int& c, Keep& k) { Services::of(e).use_ads<Service>(); r(e, o, c, k); };
}
template <class Service>
Request with_purchases(Request r) {
  return [r](Engine& e, GameObject& o, int& c, Keep& k) { Services::of(e).use_purchases<Service>(); r(e, o, c, k); };
}

// The app-state and probe cases install nothing and so run against whatever Services provides by
// default.
INSTANTIATE_TEST_SUITE_P(
    Services, OrderingRule,
    ::testing::Values(Case{"scripted_ad_load", with_ads<ScriptedAdService>(load_ad)},
                      Case{"desktop_ad_load", with_ads<DesktopAdService>(load_ad)},
                      Case{"scripted_ad_init", with_ads<ScriptedAdService>(init_ads)},
                      Case{"desktop_ad_init", with_ads<DesktopAdService>(init_ads)},
                      Case{"scripted_banner", with_ads<ScriptedAdService>(banner)},
                      Case{"desktop_banner", with_ads<DesktopAdService>(banner)},
                      Case{"scripted_inspector", with_ads<ScriptedAdService>(inspector)},
                      Case{"desktop_inspector", with_ads<DesktopAdService>(inspector)},
                      Case{"app_state", app_state},
                      Case{"scripted_purchase_init", with_purchases<ScriptedPurchaseService>(init_purchases)},
                      Case{"desktop_purchase_init", with_purchases<DesktopPurchaseService>(init_purchases)},
                      Case{"scripted_restore", with_purchases<ScriptedPurchaseService>(restore)},
                      Case{"default_probe", probe}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnginePost, RunsAtTheStartOfTheNextFrameInPostingOrder) {
  Engine engine;
  GameObject& owner = engine.create_object("Owner");
  std::vector<int> ran;
  // The posts differ on purpose: this one is tied to an owner that stays alive, the second has
  // none, and both must run in the order they were posted.
  engine.post([&] {
    ran.push_back(1);
    engine.post([&] { ran.push_back(3); }, Ref<Object>(&owner));  // posted while running: next frame
  }, Ref<Object>(&owner));
  engine.post([&] { ran.push_back(2); });
  EXPECT_TRUE(ran.empty());
  engine.step(1.0 / 60);
  // If work posted during the run joined the same pass, 3 would already be here. The extra
  // parentheses keep the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  engine.step(1.0 / 60);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace platform
