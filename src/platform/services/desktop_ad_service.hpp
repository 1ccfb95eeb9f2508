#pragma once
// The desktop has no ad network, so this stand-in fills every request itself: a banner is a strip
// drawn where it was asked for, and a full-screen ad is a placeholder screen with a countdown and
// a close button (DesktopAdScreen). Foreground and background come from the window's events.
#include <memory>

#include "platform/services/ad_service.hpp"
#include "platform/core/game_object.hpp"

namespace platform {

class DesktopAdScreen;

class DesktopAdService : public AdService {
 public:
  static constexpr float default_countdown_seconds = 5;
  // Sorting orders on the "Top" layer: banners under full-screen ads.
  static constexpr int banner_sorting_order = 100;
  static constexpr int screen_sorting_order = 200;

  explicit DesktopAdService(Engine& engine, float countdown_seconds = default_countdown_seconds);

  void initialize(std::function<void()> done, Ref<Object> owner) override;
  std::shared_ptr<BannerAd> create_banner(const std::string& unit_id, BannerPlacement placement,
                                          Ref<Object> owner) override;
  using AdService::create_banner;
  void load(AdKind kind, const std::string& unit_id, LoadCallback done, Ref<Object> owner) override;
  void open_inspector(std::function<void(std::optional<AdError>)> done, Ref<Object> owner) override;

  float countdown_seconds() const { return countdown_seconds_; }
  // The full-screen placeholder being shown, if any.
  DesktopAdScreen* showing_screen() const;

 private:
  float countdown_seconds_;
};

}  // namespace platform
