#pragma once
// The platform-specific extras of the store: restoring earlier purchases (Apple platforms).
#include <functional>

namespace platform {

class StoreExtensions {
 public:
  virtual ~StoreExtensions() = default;
  // Earlier purchases come again through process_purchase; done(ok) follows on a later frame.
  virtual void restore_transactions(std::function<void(bool ok)> done) = 0;
};

}  // namespace platform
