#pragma once
// The ad service for tests: each ad kind fills or fails as scripted, after a chosen number of
// frames, and a shown ad opens and then rewards and closes in the order scripted when it is shown
// (or fails to open, or stays open until the test releases it). Every call is recorded.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ad_service.hpp"

namespace platform {

class ScriptedAdService : public AdService {
 public:
  enum class ShowOutcome { RewardThenClose, CloseThenReward, CloseOnly, FailToOpen, Hold };
  struct Script {
    bool fill = true;
    AdError load_error{3, "No fill."};
    int load_frames = 1;
    ShowOutcome show = ShowOutcome::RewardThenClose;
  };

  explicit ScriptedAdService(Engine& engine);

  Script& script(AdKind kind) { return (*scripts_)[static_cast<std::size_t>(kind)]; }
  void set_banner_fill(bool fill) { banner_fill_ = fill; }
  void set_initialize_frames(int frames) { initialize_frames_ = frames; }

  void initialize(std::function<void()> done, Ref<Object> owner) override;
  std::shared_ptr<BannerAd> create_banner(const std::string& unit_id, BannerPlacement placement,
                                          Ref<Object> owner) override;
  using AdService::create_banner;
  void load(AdKind kind, const std::string& unit_id, LoadCallback done, Ref<Object> owner) override;
  void open_inspector(std::function<void(std::optional<AdError>)> done, Ref<Object> owner) override;

  // Ends the ad held open by ShowOutcome::Hold with the given outcome; false if none is held.
  bool release_held(ShowOutcome outcome);

  // "initialize", "load Rewarded <unit>", "show Interstitial <unit>", "banner <unit> at 120,0",
  // "banner <unit> at Bottom", "banner load", "banner hide", "banner show", "banner destroy",
  // "inspector", in call order.
  const std::vector<std::string>& calls() const { return record_->calls; }
  int count_calls(const std::string& prefix) const;
  // Banners made and neither destroyed nor dropped by their holder; and those of them shown.
  int live_banners() const;
  int visible_banners() const;

  static const char* kind_name(AdKind kind);

  // Shared with the ads and banners made, which may outlive the service.
  struct Record {
    std::vector<std::string> calls;
    std::vector<std::weak_ptr<BannerAd>> banners;
    std::weak_ptr<FullScreenAd> held;
  };

 private:
  // Shared with the ads made: an ad already loaded shows as the script says at that moment.
  std::shared_ptr<std::array<Script, 3>> scripts_ = std::make_shared<std::array<Script, 3>>();
  bool banner_fill_ = true;
  int initialize_frames_ = 1;
  std::shared_ptr<Record> record_ = std::make_shared<Record>();
};

}  // namespace platform
