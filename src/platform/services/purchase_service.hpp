#pragma once
// The outside in-app purchase service: initialised once with the product definitions, then the
// store controller buys products and the listener hears the results. This base keeps the
// product table, the purchase in progress and the purchases left pending; an implementation
// decides how initialisation and each purchase end.
//
// Every answer reaches the listener on a later frame through Engine::post, never inside the call
// that caused it, and never once the owner (the object whose behaviour is the listener) is gone.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/object.hpp"
#include "platform/services/purchase_listener.hpp"
#include "platform/services/store_controller.hpp"
#include "platform/services/store_extensions.hpp"

namespace platform {

class Engine;

class PurchaseService : public StoreController, public StoreExtensions {
 public:
  explicit PurchaseService(Engine& engine);
  ~PurchaseService() override;
  PurchaseService(const PurchaseService&) = delete;
  PurchaseService& operator=(const PurchaseService&) = delete;

  // The listener must live as long as the owner; nothing reaches it once the owner is gone.
  void initialize(PurchaseListener& listener, std::vector<ProductDefinition> products, Ref<Object> owner);
  bool initialized() const { return initialized_; }

  const std::vector<Product>& products() const override { return products_; }
  const Product* product_with_id(std::string_view id) const override;
  void initiate_purchase(const std::string& product_id) override;
  void confirm_pending_purchase(const std::string& product_id) override;
  void restore_transactions(std::function<void(bool ok)> done) override;

  // The product being bought (between initiate_purchase and its result), empty when none.
  const std::string& purchase_in_progress() const { return in_progress_; }
  // Delivered purchases the listener left pending, not yet confirmed.
  const std::vector<std::string>& pending_purchases() const { return pending_; }
  // Each delivered purchase and what the listener answered, in order.
  struct Processed {
    std::string product_id;
    PurchaseProcessingResult result;
  };
  const std::vector<Processed>& processed() const { return processed_; }
  // Non-consumables this store has delivered (or knows of from earlier); a restore delivers
  // them again.
  const std::vector<std::string>& owned_non_consumables() const { return owned_; }
  // True where nothing is really charged (the desktop sandbox, the test doubles).
  virtual bool sandbox() const { return false; }

 protected:
  // Ends by calling finish_initialize or fail_initialize, now or later.
  virtual void begin_initialize() = 0;
  // Ends by calling complete_purchase or fail_purchase, now or later (or never).
  virtual void begin_purchase(const Product& product) = 0;

  // Localized price texts by product id; products missing from the map get none.
  void finish_initialize(const std::map<std::string, std::string>& localized_prices,
                         const std::vector<std::string>& unavailable = {});
  void fail_initialize(InitializationFailure failure, std::optional<std::string> message);
  void complete_purchase(const std::string& product_id);
  void fail_purchase(const std::string& product_id, PurchaseFailureReason reason);
  // A purchase that an earlier run never finished, delivered after the next initialisation.
  void add_unfinished(const std::string& product_id) { unfinished_.push_back(product_id); }
  // A non-consumable bought before (another run, another device): a restore delivers it.
  void add_owned(const std::string& product_id);
  // The last delivered purchase handed over once more, with the same transaction, as stores
  // sometimes do.
  void repeat_last_delivery();

  // What initialize() was given.
  const std::vector<ProductDefinition>& definitions() const { return definitions_; }

  Engine& engine_;
  virtual std::string transaction_prefix() const { return "txn"; }

 private:
  // Runs fn on a later frame if the owner and this service still exist.
  void post(std::function<void()> fn);
  void deliver(const std::string& product_id);
  void hand_over(const Product& product);
  Product* find(std::string_view id);

  PurchaseListener* listener_ = nullptr;
  Ref<Object> owner_;
  std::vector<ProductDefinition> definitions_;
  std::vector<Product> products_;
  bool initialized_ = false;
  bool initializing_ = false;
  std::string in_progress_;
  std::vector<std::string> pending_;
  std::vector<std::string> unfinished_;
  std::vector<Processed> processed_;
  std::vector<std::string> owned_;
  std::optional<Product> last_delivered_;
  std::uint64_t next_transaction_ = 1;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
