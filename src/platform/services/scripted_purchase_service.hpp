#pragma once
// The purchase service for tests: initialisation succeeds or fails as scripted, products get the
// scripted prices and availability, and each purchase succeeds, fails with a reason or never
// answers, a chosen number of frames later. Purchases left over from "an earlier run" can be
// queued for delivery right after initialisation. Every call is recorded.
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/purchase_service.hpp"

namespace platform {

class ScriptedPurchaseService : public PurchaseService {
 public:
  struct Outcome {
    // SucceedTwice: delivered, then handed over again with the same transaction.
    enum class Kind { Succeed, SucceedTwice, Fail, Never } kind = Kind::Succeed;
    PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    static Outcome succeed() { return {}; }
    static Outcome succeed_twice() { return {Kind::SucceedTwice, PurchaseFailureReason::Unknown}; }
    static Outcome fail(PurchaseFailureReason r) { return {Kind::Fail, r}; }
    static Outcome never() { return {Kind::Never, PurchaseFailureReason::Unknown}; }
  };

  explicit ScriptedPurchaseService(Engine& engine);

  // Initialisation fails with this reason when set.
  void fail_initialization(InitializationFailure failure, std::string message = {}) {
    init_failure_ = failure;
    init_message_ = std::move(message);
  }
  void set_price(const std::string& product_id, std::string text) { prices_[product_id] = std::move(text); }
  void set_unavailable(const std::string& product_id) { unavailable_.push_back(product_id); }
  void set_frames(int frames) { frames_ = frames; }
  // The outcome of every purchase without a queued one.
  void set_outcome(Outcome outcome) { outcome_ = outcome; }
  void queue_outcome(Outcome outcome) { queued_.push_back(outcome); }
  void queue_unfinished_purchase(const std::string& product_id) { add_unfinished(product_id); }
  // A non-consumable bought in "an earlier run": a restore delivers it.
  void add_owned_purchase(const std::string& product_id) { add_owned(product_id); }
  bool sandbox() const override { return true; }

  // "initialize <n products>", "purchase <id>", "confirm <id>", "restore", in call order.
  const std::vector<std::string>& calls() const { return calls_; }
  using PurchaseService::definitions;

  void confirm_pending_purchase(const std::string& product_id) override;
  void restore_transactions(std::function<void(bool ok)> done) override;

 protected:
  void begin_initialize() override;
  void begin_purchase(const Product& product) override;
  std::string transaction_prefix() const override { return "scripted"; }

 private:
  std::optional<InitializationFailure> init_failure_;
  std::string init_message_;
  std::map<std::string, std::string> prices_;
  std::vector<std::string> unavailable_;
  int frames_ = 1;
  Outcome outcome_;
  std::deque<Outcome> queued_;
  std::vector<std::string> calls_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
