/*
 * Carries purchases between a store implementation and one listener. The implementation answers
 * the begin hooks with finish, complete or fail calls, and these post the listener's calls to the
 * engine instead of making them directly. Purchases are refused until initialisation has ended,
 * and in_progress_ then lets one run at a time. A delivery first updates the product table and the
 * owned list, then goes to the listener, whose answer decides whether it stays pending.
 */
#include "platform/services/purchase_service.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace platform {

PurchaseService::PurchaseService(Engine& engine) : engine_(engine) {}
PurchaseService::~PurchaseService() = default;

// The weak pointer expires with the service, which is what lets the posted functions capture this.
// owner_ is read when posting, so it has to be set before the first post.
void PurchaseService::post(std::function<void()> fn) {
  std::weak_ptr<bool> alive = alive_;
  engine_.post([alive, fn = std::move(fn)] {
    if (alive.lock()) fn();
  }, owner_);
}

Product* PurchaseService::find(std::string_view id) {
  for (Product& p : products_)
    if (p.id == id) return &p;
  return nullptr;
}

const Product* PurchaseService::product_with_id(std::string_view id) const {
  for (const Product& p : products_)
    if (p.id == id) return &p;
  return nullptr;
}

void PurchaseService::initialize(PurchaseListener& listener, std::vector<ProductDefinition> products, Ref<Object> owner) {
  listener_ = &listener;
  owner_ = owner;
  // By now a repeated call has replaced the listener and owner, but its product list is ignored.
  // After a failed initialisation both flags are false, so a new attempt gets through.
  if (initializing_ || initialized_) {
    Log::warn("purchases: initialise called again; the store is already " +
              std::string(initialized_ ? "initialised" : "initialising"));
    return;
  }
  initializing_ = true;
  definitions_ = std::move(products);
  begin_initialize();
}

void PurchaseService::finish_initialize(const std::map<std::string, std::string>& prices,
                                        const std::vector<std::string>& unavailable) {
  std::vector<Product> table;
  for (const ProductDefinition& d : definitions_) {
    // The first definition of an id wins; a later one with the same id is skipped, even if its
    // type differs.
    if (std::any_of(table.begin(), table.end(), [&](const Product& p) { return p.id == d.id; })) continue;
    Product p;
    p.id = d.id;
    p.type = d.type;
    p.available_to_purchase = std::find(unavailable.begin(), unavailable.end(), d.id) == unavailable.end();
    if (auto it = prices.find(d.id); it != prices.end()) p.localized_price_string = it->second;
    table.push_back(std::move(p));
  }
  // The table and flags change inside the posted call, so a purchase asked for before that frame
  // is still refused. They are set ahead of on_initialized, so the listener can already buy from
  // within it.
  post([this, table = std::move(table)]() mutable {
    products_ = std::move(table);
    initializing_ = false;
    initialized_ = true;
    listener_->on_initialized(*this, *this);
    // Purchases an earlier run left unfinished come now, as the stores deliver them.
    std::vector<std::string> unfinished = std::move(unfinished_);
    unfinished_.clear();
    // The ids were moved to a local list first, because deliver runs listener code and unfinished_
    // may change meanwhile.
    for (const std::string& id : unfinished) deliver(id);
  });
}

void PurchaseService::fail_initialize(InitializationFailure failure, std::optional<std::string> message) {
  post([this, failure, message = std::move(message)] {
    initializing_ = false;
    listener_->on_initialize_failed(failure, message);
  });
}

void PurchaseService::initiate_purchase(const std::string& product_id) {
  // Holding product_id by reference is fine, as this runs only within the call; the posted
  // function takes its own copy of the product. An unknown id gets a bare Product, so the listener
  // still learns which purchase failed.
  auto fail_later = [this, &product_id](PurchaseFailureReason reason) {
    Product p;
    if (const Product* known = product_with_id(product_id)) p = *known;
    else p.id = product_id;
    post([this, p, reason] { listener_->on_purchase_failed(p, reason); });
  };
  if (!initialized_ || !listener_) {
    Log::warn("purchases: not initialised; purchase of \"" + product_id + "\" refused");
    if (listener_) fail_later(PurchaseFailureReason::PurchasingUnavailable);
    return;
  }
  const Product* product = product_with_id(product_id);
  if (!product || !product->available_to_purchase) {
    fail_later(PurchaseFailureReason::ProductUnavailable);
    return;
  }
  if (!in_progress_.empty()) {
    fail_later(PurchaseFailureReason::ExistingPurchasePending);
    return;
  }
  // Set before begin_purchase, which may complete or fail at once. Set afterwards, the id would
  // stay behind and block later purchases.
  in_progress_ = product_id;
  begin_purchase(*product);
}

void PurchaseService::complete_purchase(const std::string& product_id) {
  // Clears only a matching id, so the end of another purchase does not free the slot. It is free
  // at once, before the listener hears of the delivery.
  if (in_progress_ == product_id) in_progress_.clear();
  post([this, product_id] { deliver(product_id); });
}

void PurchaseService::fail_purchase(const std::string& product_id, PurchaseFailureReason reason) {
  if (in_progress_ == product_id) in_progress_.clear();
  Product p;
  if (const Product* known = product_with_id(product_id)) p = *known;
  else p.id = product_id;
  post([this, p, reason] { listener_->on_purchase_failed(p, reason); });
}

// On the main loop: hands the purchase to the listener and keeps it if left pending.
void PurchaseService::deliver(const std::string& product_id) {
  Product p;
  if (Product* known = find(product_id)) {
    // With the default prefix the first delivery is "txn-1" and the next "txn-2". A restored
    // product gets a new number too; an unknown id uses none.
    known->transaction_id = transaction_prefix() + "-" + std::to_string(next_transaction_++);
    known->receipt = "{\"Store\":\"" + transaction_prefix() + "\",\"TransactionID\":\"" + known->transaction_id + "\"}";
    p = *known;
    if (p.type == ProductType::NonConsumable) add_owned(p.id);
  } else {
    p.id = product_id;  // a product this build no longer registers: the listener decides
  }
  // Kept with its transaction id, so repeat_last_delivery can go straight to hand_over without
  // drawing a new number.
  last_delivered_ = p;
  hand_over(p);
}

void PurchaseService::hand_over(const Product& p) {
  PurchaseProcessingResult result = listener_->process_purchase(p);
  processed_.push_back({p.id, result});
  if (result == PurchaseProcessingResult::Pending) pending_.push_back(p.id);
}

void PurchaseService::add_owned(const std::string& product_id) {
  if (std::find(owned_.begin(), owned_.end(), product_id) == owned_.end()) owned_.push_back(product_id);
}

void PurchaseService::repeat_last_delivery() {
  post([this] {
    if (last_delivered_) hand_over(*last_delivered_);
  });
}

void PurchaseService::confirm_pending_purchase(const std::string& product_id) {
  auto it = std::find(pending_.begin(), pending_.end(), product_id);
  // Removes one entry. A purchase handed over twice and left pending both times is listed twice;
  // an id not in the list is ignored.
  if (it != pending_.end()) pending_.erase(it);
}

void PurchaseService::restore_transactions(std::function<void(bool ok)> done) {
  // The owned non-consumables come again through process_purchase, then the answer.
  post([this, done = std::move(done)] {
    // Loops over a copy, since deliver can reach add_owned and listener code while the loop runs.
    // Before initialisation nothing is delivered and done gets false.
    if (initialized_)
      for (const std::string& id : std::vector<std::string>(owned_))
        if (product_with_id(id)) deliver(id);
    if (done) done(initialized_);
  });
}

}  // namespace platform
