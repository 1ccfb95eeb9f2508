#pragma once
// What the game's purchase wrapper implements to hear from the purchase service. Every call comes
// on the main loop on a frame after the request that caused it.
#include <optional>
#include <string>

#include "platform/services/purchase_types.hpp"

namespace platform {

class StoreController;
class StoreExtensions;

class PurchaseListener {
 public:
  virtual ~PurchaseListener() = default;
  virtual void on_initialized(StoreController& controller, StoreExtensions& extensions) = 0;
  virtual void on_initialize_failed(InitializationFailure failure, std::optional<std::string> message) = 0;
  virtual PurchaseProcessingResult process_purchase(const Product& product) = 0;
  virtual void on_purchase_failed(const Product& product, PurchaseFailureReason reason) = 0;
};

}  // namespace platform
