#pragma once
// The desktop's placeholder for a full-screen ad: a dark backdrop over the whole screen, a panel
// saying that no ad network is present, a countdown on real time (so it runs while the game
// clock is stopped) and a close button. A rewarded video earns its reward when the countdown
// ends; closing earlier earns nothing.
#include <functional>
#include <string_view>

#include "platform/services/ad_types.hpp"
#include "platform/services/service_overlay_screen.hpp"

namespace platform {

class DesktopAdScreen : public ServiceOverlayScreen {
 public:
  static constexpr std::string_view close_button = "Close";

  // Lays out the overlay (adding it if the object has none) and starts the countdown.
  void setup(AdKind kind, float countdown_seconds, std::function<void()> on_countdown_done,
             std::function<void()> on_closed);
  // What the close button does: the screen goes away at the end of the frame.
  void close();

  float remaining_seconds() const { return remaining_; }
  bool countdown_done() const { return countdown_done_; }
  bool closed() const { return closed_; }

 protected:
  void on_frame(float unscaled_dt) override;
  void on_click(std::string_view button) override;
  void on_escape() override { close(); }
  void on_destroyed() override;

 private:
  void show_countdown();
  AdKind kind_ = AdKind::Interstitial;
  float remaining_ = 0;
  bool countdown_done_ = false;
  bool closed_ = false;
  std::function<void()> on_countdown_done_;
  std::function<void()> on_closed_;
};

}  // namespace platform
