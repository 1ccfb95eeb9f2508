#pragma once
// One rewarded video from the platform's ad service, loaded ahead so that it can be offered at
// once. Its answers come on later frames and never once the owner is gone.
#include <functional>
#include <memory>

#include "platform/core/object.hpp"

namespace platform {
class FullScreenAd;
}

class RewardedVideo {
 public:
  // Asks for a video unless one is loaded or on its way.
  void Load(platform::Ref<platform::Object> owner);
  bool IsLoaded() const;
  // Shows the loaded video: onReward when the reward is earned, onClosed when it is gone (also
  // when it fails to open). A fresh one is asked for after it closes. False with none loaded.
  bool Show(std::function<void()> onReward, std::function<void()> onClosed);

 private:
  std::shared_ptr<platform::FullScreenAd> ad_;
  std::shared_ptr<platform::FullScreenAd> showing_;
  bool loading_ = false;
  platform::Ref<platform::Object> owner_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
