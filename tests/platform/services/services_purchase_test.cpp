// The purchase service: the scripted double's initialisation, outcomes and pending purchases,
// and the desktop sandbox's confirmation screen.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/services/desktop_purchase_dialog.hpp"
#include "platform/services/desktop_purchase_service.hpp"
#include "platform/services/scripted_purchase_service.hpp"
#include "platform/services/services.hpp"
#include "services_test_support.hpp"

namespace platform {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test::frames;

// The listener a purchase wrapper would be: a behaviour that writes down what it hears.
class RecordingListener : public Behaviour, public PurchaseListener {
 public:
  std::vector<std::string> heard;
  // Null until on_initialized runs, then the address of the store that called it. The listener
  // doesn't own the store.
  StoreController* controller = nullptr;
  // Returned from process_purchase for each product delivered. A test that needs a purchase to
  // stay pending must change this before the frame that delivers it.
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

  void on_initialized(StoreController& c, StoreExtensions&) override {
    controller = &c;
    heard.push_back("initialized");
  }
  // The message is optional and is added after a space only when present, as in "init failed
  // AppNotKnown no store account".
  void on_initialize_failed(InitializationFailure f, std::optional<std::string> message) override {
    heard.push_back("init failed " + std::string(to_string(f)) + (message ? " " + *message : ""));
  }
  // The suffix records only that the transaction id is not empty, so tests needn't know the id
  // itself. A product without one is heard as plain "purchased retired_product".
  PurchaseProcessingResult process_purchase(const Product& p) override {
    heard.push_back("purchased " + p.id + (p.transaction_id.empty() ? "" : " with transaction"));
    return answer;
  }
  void on_purchase_failed(const Product& p, PurchaseFailureReason r) override {
    heard.push_back("failed " + p.id + " " + std::string(to_string(r)));
  }
};

std::vector<ProductDefinition> six_products() {
  return {{"pack1"}, {"pack2"}, {"pack3"}, {"pack4"}, {"pack5"}, {"remove_ads"}};
}

// Member order matters: go is made by engine and listener by go, so each must be declared after
// the one it comes from. Both are references to objects the engine holds, and listener dangles
// once go is destroyed and the frame has ended.
struct PurchaseFixture : ::testing::Test {
  Engine engine;
  GameObject& go = engine.create_object("IAP");
  RecordingListener& listener = go.add_component<RecordingListener>();
};

using ScriptedPurchases = PurchaseFixture;

TEST_F(ScriptedPurchases, InitialisesWithScriptedPricesAndAvailability) {
  auto& store = Services::of(engine).use_purchases<ScriptedPurchaseService>();
  store.set_price("pack1", "$0.01");
  store.set_price("pack2", "1,99 €");
  store.set_unavailable("pack5");
  store.initialize(listener, six_products(), &go);
  // initialize returns without calling the listener. The answer comes with the next frame, so a
  // caller can't rely on products straight after the call.
  EXPECT_THAT(listener.heard, IsEmpty());
  EXPECT_FALSE(store.initialized());
  frames(engine, 1);
  EXPECT_THAT(listener.heard, ElementsAre("initialized"));
  ASSERT_EQ(listener.controller, &store);
  ASSERT_EQ(store.products().size(), 6u);
  EXPECT_EQ(store.product_with_id("pack1")->localized_price_string, "$0.01");
  EXPECT_EQ(store.product_with_id("pack2")->localized_price_string, "1,99 €");
  // pack3 has no scripted price. The product still exists and its price string is empty, whereas
  // an unknown id gives a null product.
  EXPECT_EQ(store.product_with_id("pack3")->localized_price_string, "");
  EXPECT_FALSE(store.product_with_id("pack5")->available_to_purchase);
  EXPECT_EQ(store.product_with_id("Pack1"), nullptr) << "ids compare exactly";
  EXPECT_THAT(store.calls(), ElementsAre("initialize 6"));
}

TEST_F(ScriptedPurchases, InitialisationCanFailAndThenEveryPurchaseIsRefused) {
  ScriptedPurchaseService store(engine);
  store.fail_initialization(InitializationFailure::AppNotKnown, "no store account");
  store.initialize(listener, six_products(), &go);
  frames(engine, 1);
  // The refusal still comes through on_purchase_failed, carrying the requested id, but calls()
  // gains no "purchase pack1" entry.
  store.initiate_purchase("pack1");
  frames(engine, 1);
  EXPECT_THAT(listener.heard, ElementsAre("init failed AppNotKnown no store account", "failed pack1 PurchasingUnavailable"));
  EXPECT_THAT(store.calls(), ElementsAre("initialize 6")) << "the purchase never reached the store";
}

struct OutcomeCase {
  const char* name;
  ScriptedPurchaseService::Outcome outcome;
  std::vector<std::string> heard;
};

// PurchaseFixture already derives from ::testing::Test, so only the parameter interface is added
// here. TestWithParam would bring in a second Test base.
class ScriptedPurchaseOutcome : public PurchaseFixture, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(ScriptedPurchaseOutcome, ArrivesAfterTheScriptedFrames) {
  const OutcomeCase& c = GetParam();
  ScriptedPurchaseService store(engine);
  // With three frames scripted, nothing may be heard after two. The five that follow take the
  // total to seven, enough for the answer to arrive, for a repeated one to show up, and for the
  // "never" case to prove silent.
  store.set_frames(3);
  store.set_outcome(c.outcome);
  store.initialize(listener, six_products(), &go);
  frames(engine, 1);
  // Drops "initialized", so that each case lists only what its purchase causes.
  listener.heard.clear();
  store.initiate_purchase("pack2");
  EXPECT_EQ(store.purchase_in_progress(), "pack2");
  frames(engine, 2);
  EXPECT_THAT(listener.heard, IsEmpty());
  frames(engine, 5);
  EXPECT_EQ(listener.heard, c.heard);
}

using Outcome = ScriptedPurchaseService::Outcome;
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ScriptedPurchaseOutcome,
    ::testing::Values(OutcomeCase{"succeed", Outcome::succeed(), {"purchased pack2 with transaction"}},
                      OutcomeCase{"declined", Outcome::fail(PurchaseFailureReason::PaymentDeclined), {"failed pack2 PaymentDeclined"}},
                      OutcomeCase{"cancelled", Outcome::fail(PurchaseFailureReason::UserCancelled), {"failed pack2 UserCancelled"}},
                      OutcomeCase{"never", Outcome::never(), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptedPurchases, RefusalsComeAsFailuresOnALaterFrame) {
  ScriptedPurchaseService store(engine);
  store.set_unavailable("pack5");
  // Only a purchase that gets past the checks uses up a queued outcome. The two refused products
  // come first, yet pack1 is the one that gets never().
  store.queue_outcome(Outcome::never());
  store.initialize(listener, six_products(), &go);
  frames(engine, 1);
  listener.heard.clear();
  store.initiate_purchase("no_such_product");
  store.initiate_purchase("pack5");
  store.initiate_purchase("pack1");  // never answers: stays in progress
  store.initiate_purchase("pack2");
  EXPECT_THAT(listener.heard, IsEmpty());
  frames(engine, 2);
  EXPECT_THAT(listener.heard, ElementsAre("failed no_such_product ProductUnavailable", "failed pack5 ProductUnavailable",
                                          "failed pack2 ExistingPurchasePending"));
  // Refusing pack2 leaves the earlier purchase untouched.
  EXPECT_EQ(store.purchase_in_progress(), "pack1");
}

TEST_F(ScriptedPurchases, PendingPurchasesWaitForConfirmationAndLeftoversComeAfterInitialisation) {
  ScriptedPurchaseService store(engine);
  // Leftovers are queued before initialize and reach the listener in the same frame as
  // "initialized", right after it, in queue order.
  store.queue_unfinished_purchase("pack3");           // from an earlier run
  store.queue_unfinished_purchase("retired_product");  // a product this build no longer has
  store.initialize(listener, six_products(), &go);
  frames(engine, 1);
  EXPECT_THAT(listener.heard, ElementsAre("initialized", "purchased pack3 with transaction", "purchased retired_product"));

  // Changed only now, so the two leftovers were answered with Complete and pack4 alone is left
  // pending.
  listener.answer = PurchaseProcessingResult::Pending;
  store.initiate_purchase("pack4");
  frames(engine, 2);
  EXPECT_THAT(store.pending_purchases(), ElementsAre("pack4"));
  store.confirm_pending_purchase("pack4");
  EXPECT_THAT(store.pending_purchases(), IsEmpty());
  // Entries 0 and 1 are the leftovers and entry 2 is pack4. Confirming pack4 clears it from the
  // pending list but leaves its recorded result as Pending.
  ASSERT_EQ(store.processed().size(), 3u);
  EXPECT_EQ(store.processed()[2].result, PurchaseProcessingResult::Pending);
  EXPECT_THAT(store.calls(), ElementsAre("initialize 6", "purchase pack4", "confirm pack4"));
}

TEST_F(ScriptedPurchases, NothingReachesAListenerWhoseOwnerIsGone) {
  ScriptedPurchaseService store(engine);
  // Two frames put the answer after the frame in which the owner goes away.
  store.set_frames(2);
  store.initialize(listener, six_products(), &go);
  frames(engine, 1);
  EXPECT_THAT(listener.heard, ElementsAre("initialized"));
  store.initiate_purchase("pack1");
  engine.destroy(&go);
  // The listener is freed at the end of this frame: reaching it later would be a use after free.
  frames(engine, 4);
  EXPECT_FALSE(engine.find("IAP"));
  // A purchase that can't be delivered isn't recorded as processed either.
  EXPECT_EQ(store.processed().size(), 0u);
}

// ---------------------------------------------------------------- desktop sandbox

struct Sandbox : PurchaseFixture {
  // The base fixture is built first, so engine is ready for this initialiser. Only pack1 is given
  // a price.
  DesktopPurchaseService& store =
      Services::of(engine).use_purchases<DesktopPurchaseService>(std::map<std::string, std::string>{{"pack1", "$0.99"}});
  // Each test calls this first. It clears "initialized" so that heard holds purchase answers only.
  void ready() {
    store.initialize(listener, six_products(), &go);
    frames(engine, 1);
    listener.heard.clear();
  }
};

TEST_F(Sandbox, BuyAsksFirstSaysNothingIsChargedAndDeliversOnBuy) {
  ready();
  EXPECT_EQ(store.product_with_id("pack1")->localized_price_string, "$0.99");
  store.initiate_purchase("pack1");
  frames(engine, 1);
  ASSERT_TRUE(store.dialog());
  GameObject* screen = engine.find("PurchaseStandIn");
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->tag(), "Button");
  auto items = collect_draw_list(engine);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.front().sorting_layer, SortingLayers::value_of("Top"));
  auto texts = test::texts_drawn(engine);
  EXPECT_THAT(texts, Contains("Nothing is charged: this is an offline test store."));
  EXPECT_THAT(texts, Contains("pack1"));
  EXPECT_THAT(texts, Contains("Price: $0.99"));
  EXPECT_THAT(listener.heard, IsEmpty()) << "nothing until the player answers";

  // click steps a whole frame itself, so the next check runs after that frame has ended and
  // delivery takes one more.
  test::click(engine, test::element_center(engine, "PurchaseStandIn", DesktopPurchaseDialog::buy_button));
  EXPECT_THAT(listener.heard, IsEmpty()) << "not inside the click's frame";
  frames(engine, 1);
  EXPECT_THAT(listener.heard, ElementsAre("purchased pack1 with transaction"));
  EXPECT_FALSE(engine.find("PurchaseStandIn"));
  EXPECT_TRUE(store.purchase_in_progress().empty());
}

TEST_F(Sandbox, CancelEscapeAndATakenDownScreenAllCancel) {
  ready();
  store.initiate_purchase("pack2");
  frames(engine, 1);
  test::click(engine, test::element_center(engine, "PurchaseStandIn", DesktopPurchaseDialog::cancel_button));
  // This frame delivers the cancellation before the next purchase begins.
  frames(engine, 1);
  store.initiate_purchase("pack3");
  frames(engine, 1);
  test::press_key(engine, "Escape");
  frames(engine, 1);
  store.initiate_purchase("remove_ads");
  frames(engine, 1);
  // Destroying the screen without pressing a button must still end the purchase, or it would stay
  // in progress with no way to answer it.
  engine.destroy(engine.find("PurchaseStandIn"));
  frames(engine, 2);
  EXPECT_THAT(listener.heard, ElementsAre("failed pack2 UserCancelled", "failed pack3 UserCancelled",
                                          "failed remove_ads UserCancelled"));
  EXPECT_FALSE(store.dialog());
}

TEST_F(Sandbox, AnAnswerAfterTheOwnerIsGoneReachesNobody) {
  ready();
  store.initiate_purchase("pack1");
  frames(engine, 1);
  engine.destroy(&go);
  frames(engine, 1);
  ASSERT_TRUE(engine.find("PurchaseStandIn")) << "the screen is not the owner's";
  test::click(engine, test::element_center(engine, "PurchaseStandIn", DesktopPurchaseDialog::buy_button));
  // The listener was freed with go, so heard can't be read here. What can be checked is that the
  // late answer still closes the screen.
  frames(engine, 2);
  EXPECT_FALSE(engine.find("PurchaseStandIn"));
}

}  // namespace
}  // namespace platform
