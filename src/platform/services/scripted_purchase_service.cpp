/*
 * Logs each store call, then drives the base class with the scripted result: begin_initialize and
 * begin_purchase report back through its finish, fail and complete methods.
 */
#include "platform/services/scripted_purchase_service.hpp"

#include "platform/core/post_later.hpp"

namespace platform {

ScriptedPurchaseService::ScriptedPurchaseService(Engine& engine) : PurchaseService(engine) {}

void ScriptedPurchaseService::begin_initialize() {
  calls_.push_back("initialize " + std::to_string(definitions().size()));
  // An empty message is passed on as no message at all.
  if (init_failure_)
    fail_initialize(*init_failure_, init_message_.empty() ? std::nullopt : std::optional<std::string>(init_message_));
  else
    finish_initialize(prices_, unavailable_);
}

void ScriptedPurchaseService::begin_purchase(const Product& product) {
  calls_.push_back("purchase " + product.id);
  // A queued outcome is used up by one purchase; outcome_ stays for the rest.
  Outcome o = outcome_;
  if (!queued_.empty()) {
    o = queued_.front();
    queued_.pop_front();
  }
  if (o.kind == Outcome::Kind::Never) return;  // the purchase stays in progress for good
  // A posted answer may run after the service is gone. The weak pointer expires with alive_, so
  // the lambda returns before it touches this.
  std::weak_ptr<bool> alive = alive_;
  std::string id = product.id;
  // With frames_ at 3 this runs after 2 posted frames; at 1 or less it runs at once.
  auto answer = [this, alive, id, o] {
    if (!alive.lock()) return;
    if (o.kind == Outcome::Kind::Succeed || o.kind == Outcome::Kind::SucceedTwice) {
      complete_purchase(id);
      if (o.kind == Outcome::Kind::SucceedTwice) repeat_last_delivery();
    } else
      fail_purchase(id, o.reason);
  };
  // The base posts the answer itself, so frames_ - 1 hops come first.
  if (frames_ <= 1)
    answer();
  else
    post_after_frames(engine_, frames_ - 1, answer);
}

void ScriptedPurchaseService::confirm_pending_purchase(const std::string& product_id) {
  calls_.push_back("confirm " + product_id);
  PurchaseService::confirm_pending_purchase(product_id);
}

void ScriptedPurchaseService::restore_transactions(std::function<void(bool ok)> done) {
  calls_.push_back("restore");
  PurchaseService::restore_transactions(std::move(done));
}

}  // namespace platform
