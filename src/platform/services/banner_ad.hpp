#pragma once
// A banner made by an ad service. Its events reach the owner on a later frame through the main
// loop, never inside the call that caused them, and never once the banner was destroyed or
// dropped or the owner is gone.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/ad_types.hpp"
#include "platform/core/object.hpp"

namespace platform {

class Engine;

class BannerAd : public std::enable_shared_from_this<BannerAd> {
 public:
  struct Events {
    std::function<void()> loaded, opened, closed, impression, clicked;
    std::function<void(const AdError&)> load_failed;
  };

  BannerAd(Engine& engine, std::string unit_id, BannerPlacement placement, Ref<Object> owner);
  virtual ~BannerAd() = default;
  BannerAd(const BannerAd&) = delete;
  BannerAd& operator=(const BannerAd&) = delete;

  // Loads with an empty request and shows the banner once it fills.
  virtual void load() = 0;
  virtual void hide() = 0;
  virtual void show() = 0;
  // Removes the banner for good; no event follows.
  virtual void destroy() { destroyed_ = true; }

  const std::string& unit_id() const { return unit_id_; }
  const BannerPlacement& placement() const { return placement_; }
  bool destroyed() const { return destroyed_; }

  Events events;

 protected:
  // Queues fire(*this) for a later frame, dropped if this banner is gone or destroyed by then.
  void post_event(std::function<void(BannerAd&)> fire);
  Engine& engine_;

 private:
  std::string unit_id_;
  BannerPlacement placement_;
  Ref<Object> owner_;
  bool destroyed_ = false;
};

}  // namespace platform
