#pragma once
// The connectivity check: one request to a public web page; connected when it ends without an
// error. The answer arrives on a later frame through the main loop, never inside check() and
// never once the owner is destroyed.
#include <functional>

#include "platform/core/object.hpp"

namespace platform {

class ConnectivityProbe {
 public:
  using Callback = std::function<void(bool connected)>;
  virtual ~ConnectivityProbe() = default;
  virtual void check(Callback done, Ref<Object> owner) = 0;
};

}  // namespace platform
