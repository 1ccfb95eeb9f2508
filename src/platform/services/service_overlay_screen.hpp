#pragma once
// The behaviour of a desktop stand-in's screen: a press and a release on the same clickable
// element of its ServiceOverlay is a click. Escape counts as the screen's way out.
#include <string>
#include <string_view>

#include "platform/core/behaviour.hpp"

namespace platform {

class ServiceOverlay;

class ServiceOverlayScreen : public Behaviour {
 public:
  ServiceOverlay* overlay() const;

 protected:
  void on_update() override;
  // Once per frame, before clicks are looked at.
  virtual void on_frame(float /*unscaled_dt*/) {}
  virtual void on_click(std::string_view /*button*/) {}
  virtual void on_escape() {}

 private:
  std::string pressed_;
};

}  // namespace platform
