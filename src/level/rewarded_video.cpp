/*
 * Keeps one rewarded video ready: Load fills ad_, Show moves it to showing_, and closing starts
 * the next Load. The load and close callbacks test alive_ before touching members, as this object
 * may be gone by then.
 */
#include "level/rewarded_video.hpp"

#include "platform/services/full_screen_ad.hpp"
#include "platform/services/services.hpp"

void RewardedVideo::Load(platform::Ref<platform::Object> owner) {
  owner_ = owner;
  if (loading_ || IsLoaded() || !owner) return;
  loading_ = true;
  platform::Services& services = platform::Services::current();
  std::weak_ptr<bool> alive = alive_;
  services.ads().load(
      platform::AdKind::Rewarded, services.settings().rewarded_ad_unit,
      [this, alive](std::shared_ptr<platform::FullScreenAd> ad, std::optional<platform::AdError> error) {
        if (alive.expired()) return;
        loading_ = false;
        // A failed load leaves ad_ empty with loading_ cleared, so a later Load can ask again.
        if (!error && ad) ad_ = std::move(ad);
      },
      owner);
}

bool RewardedVideo::IsLoaded() const { return ad_ && ad_->can_show(); }

bool RewardedVideo::Show(std::function<void()> onReward, std::function<void()> onClosed) {
  if (!IsLoaded()) return false;
  // Moving it out makes IsLoaded false, so the same video cannot be shown twice.
  showing_ = std::move(ad_);
  std::weak_ptr<bool> alive = alive_;
  auto closed = [this, alive, onClosed] {
    if (!alive.expired()) showing_.reset();  // kept until now: it is the one raising this
    if (onClosed) onClosed();
    if (!alive.expired()) Load(owner_);
  };
  showing_->events.closed = closed;
  showing_->events.failed_to_open = [closed](const platform::AdError&) { closed(); };
  showing_->show([onReward](const platform::AdReward&) {
    if (onReward) onReward();
  });
  return true;
}
