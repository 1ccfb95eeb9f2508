#pragma once
// The desktop sandbox's confirmation: a modal screen naming the product and its price, saying
// that nothing is charged, with Buy and Cancel. Escape cancels; so does the screen being taken
// down by anything else.
#include <functional>
#include <string>
#include <string_view>

#include "platform/services/service_overlay_screen.hpp"

namespace platform {

class DesktopPurchaseDialog : public ServiceOverlayScreen {
 public:
  static constexpr std::string_view buy_button = "Buy";
  static constexpr std::string_view cancel_button = "Cancel";

  // Lays out the overlay (adding it if the object has none). answer(true) is a purchase.
  void setup(const std::string& product_id, const std::string& price_text, std::function<void(bool buy)> answer);
  void choose(bool buy);
  bool answered() const { return answered_; }

 protected:
  void on_click(std::string_view button) override;
  void on_escape() override { choose(false); }
  void on_destroyed() override;

 private:
  bool answered_ = false;
  std::function<void(bool)> answer_;
};

}  // namespace platform
