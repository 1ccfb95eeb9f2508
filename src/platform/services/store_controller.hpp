#pragma once
// The handle a purchase listener gets once the store is ready: its products and purchases.
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/purchase_types.hpp"

namespace platform {

class StoreController {
 public:
  virtual ~StoreController() = default;
  virtual const std::vector<Product>& products() const = 0;
  // Null for an id that was never registered; ids are compared exactly.
  virtual const Product* product_with_id(std::string_view id) const = 0;
  // Asynchronous: the result comes as process_purchase or on_purchase_failed on a later frame.
  virtual void initiate_purchase(const std::string& product_id) = 0;
  // Ends a purchase that process_purchase left pending.
  virtual void confirm_pending_purchase(const std::string& product_id) = 0;
};

}  // namespace platform
