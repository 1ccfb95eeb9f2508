#pragma once
// The one word on screen that the game's progress is not being saved: the save folder could not
// be used, so the preferences live in memory for this run. Shown once at start-up, above every
// scene, until OK is pressed or a while has passed; play goes on beneath it.
#include <string>
#include <string_view>

#include "platform/services/service_overlay_screen.hpp"

namespace platform {
class Engine;
}

class StorageNotice : public platform::ServiceOverlayScreen {
 public:
  static constexpr std::string_view kText =
      "Progress is not being saved: the save folder cannot be used.";
  static constexpr float kShownSeconds = 12;

  // Creates the notice on an object of its own that survives scene loads.
  static StorageNotice& Show(platform::Engine& engine);

  void describe(platform::DumpFields& out) const override;

 protected:
  void on_frame(float unscaled_dt) override;
  void on_click(std::string_view button) override;
  void on_escape() override { Close(); }

 private:
  void Close();
  float remaining_ = kShownSeconds;
};
