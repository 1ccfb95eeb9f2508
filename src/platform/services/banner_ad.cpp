/*
 * Queues a banner's events on the engine while holding the banner weakly, so a waiting event does
 * not keep a dropped banner alive.
 */
#include "platform/services/banner_ad.hpp"

#include "platform/core/engine.hpp"

namespace platform {

BannerAd::BannerAd(Engine& engine, std::string unit_id, BannerPlacement placement, Ref<Object> owner)
    : engine_(engine), unit_id_(std::move(unit_id)), placement_(placement), owner_(owner) {}

void BannerAd::post_event(std::function<void(BannerAd&)> fire) {
  // Empty unless a shared_ptr owns the banner, in which case the event is silently dropped.
  std::weak_ptr<BannerAd> weak = weak_from_this();
  engine_.post([weak, fire = std::move(fire)] {
    auto self = weak.lock();
    if (self && !self->destroyed_) fire(*self);
  }, owner_);
}

}  // namespace platform
