#pragma once
// One loaded interstitial, rewarded video or app-open ad. It can be shown once. Its events reach
// the owner on a later frame through the main loop, never inside show(), and never once the ad
// was destroyed or dropped or the owner is gone.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/ad_types.hpp"
#include "platform/core/object.hpp"

namespace platform {

class Engine;

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  using RewardCallback = std::function<void(const AdReward&)>;
  struct Events {
    std::function<void()> opened, closed, impression, clicked;
    std::function<void(const AdError&)> failed_to_open;
  };

  FullScreenAd(Engine& engine, AdKind kind, std::string unit_id, Ref<Object> owner);
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  // Loaded, not yet shown and not destroyed.
  virtual bool can_show() const { return !shown_ && !destroyed_; }
  // Rewarded ads call on_reward when the reward is earned; other kinds ignore it.
  virtual void show(RewardCallback on_reward = {}) = 0;
  // Drops the ad (and takes down its screen if it is showing); no event follows.
  virtual void destroy() { destroyed_ = true; }

  AdKind kind() const { return kind_; }
  const std::string& unit_id() const { return unit_id_; }
  bool shown() const { return shown_; }
  bool destroyed() const { return destroyed_; }

  Events events;

 protected:
  // Marks the ad as used; false (and a failed-to-open event) if it cannot be shown.
  bool begin_show(RewardCallback on_reward);
  void post_opened();
  void post_impression();
  void post_closed();
  void post_reward(AdReward reward);
  void post_failed_to_open(AdError error);
  void post_event(std::function<void(FullScreenAd&)> fire);
  Engine& engine_;

 private:
  AdKind kind_;
  std::string unit_id_;
  Ref<Object> owner_;
  RewardCallback on_reward_;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace platform
