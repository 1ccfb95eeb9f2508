#include "platform/services/full_screen_ad.hpp"

#include "platform/core/engine.hpp"

namespace platform {

FullScreenAd::FullScreenAd(Engine& engine, AdKind kind, std::string unit_id, Ref<Object> owner)
    : engine_(engine), kind_(kind), unit_id_(std::move(unit_id)), owner_(owner) {}

void FullScreenAd::post_event(std::function<void(FullScreenAd&)> fire) {
  std::weak_ptr<FullScreenAd> weak = weak_from_this();
  engine_.post([weak, fire = std::move(fire)] {
    auto self = weak.lock();  // held for the call: a handler may drop the last other reference
    if (self && !self->destroyed_) fire(*self);
  }, owner_);
}

bool FullScreenAd::begin_show(RewardCallback on_reward) {
  if (!can_show()) {
    post_failed_to_open({1, destroyed_ ? "The ad was destroyed." : "The ad was already shown."});
    return false;
  }
  shown_ = true;
  on_reward_ = std::move(on_reward);
  return true;
}

// Handlers are copied before the call, so that a handler replacing them does not pull the
// running function out from under itself.
void FullScreenAd::post_opened() {
  post_event([](FullScreenAd& ad) { if (auto f = ad.events.opened) f(); });
}
void FullScreenAd::post_impression() {
  post_event([](FullScreenAd& ad) { if (auto f = ad.events.impression) f(); });
}
void FullScreenAd::post_closed() {
  post_event([](FullScreenAd& ad) { if (auto f = ad.events.closed) f(); });
}
void FullScreenAd::post_reward(AdReward reward) {
  post_event([reward](FullScreenAd& ad) { if (auto f = ad.on_reward_) f(reward); });
}
void FullScreenAd::post_failed_to_open(AdError error) {
  post_event([error](FullScreenAd& ad) { if (auto f = ad.events.failed_to_open) f(error); });
}

}  // namespace platform
