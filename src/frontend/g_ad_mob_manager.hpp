#pragma once
// The game's one wrapper around the outside ad service: it keeps an interstitial, a rewarded
// video and an app-open ad loaded (asking again after every use and every failure), shows the
// app-open ad when the app comes back, and makes, moves and removes the banner. Scenes reach it
// through `instance`. Once ads are removed, nothing is asked for or shown any more.
//
// The three callback slots are single: a caller fills them right after asking for an ad and the
// last writer wins. They are never cleared, so a caller's handler must hold only weak handles to
// its own objects.
#include <functional>
#include <memory>
#include <string>

#include "foundation/base_class.hpp"
#include "platform/core/object.hpp"
#include "platform/services/ad_types.hpp"

namespace platform {
class BannerAd;
class FullScreenAd;
}  // namespace platform

class GAdMobManager : public BaseClass {
 public:
  static inline platform::Ref<GAdMobManager> instance;
  static GAdMobManager* Get() { return instance.get(); }

  std::function<void()> rewardedEarnDidSucceedAction;
  std::function<void()> rewardedADDidClosedAction;
  std::function<void()> interstitialADDidCloseAction;
  std::string bannerAdUnitIDString;
  std::shared_ptr<platform::BannerAd> bannerView;
  std::string interstitialAdUnitIDString;
  std::string rewardVideoAdUnitIDString;
  std::shared_ptr<platform::FullScreenAd> _interstitialAd;
  std::shared_ptr<platform::FullScreenAd> _rewardedAd;
  std::shared_ptr<platform::FullScreenAd> _appOpenAd;
  std::string appOpenAdUnitIDString;

  static constexpr float kLoadRetrySeconds = 15;
  static constexpr float kInterstitialOpenRetrySeconds = 35;
  static constexpr float kAppOpenOpenRetrySeconds = 15;
  static constexpr float kAppOpenAfterForegroundSeconds = 0.2f;

  // (x, y) in the ad service's screen units from the top-left corner.
  void LoadAdmobBannerAD(float x, float y);
  void LoadAdmobBannerAD(platform::BannerEdge position);
  void HideAdmobBannerAD();
  void DisplayInterstitialAd();
  bool IsInterstitialADLoaded() const;
  void DisplayRewarderAD();
  bool IsRewarderADLoaded() const;
  void OpenInspector();
  bool IsInitialized() const { return isInitialized_; }

  // Interstitials and the banner where the wrapper is, nothing where it is not.
  static void ShowInterstitialIfAny();
  static void HideBannerIfAny();

 protected:
  void on_created() override;
  void on_start() override;
  void on_destroyed() override;

 private:
  void LoadBanner(platform::BannerPlacement placement);
  void RequestInterestitialAd();
  void RequestRewardedAD();
  void RequestAppOpenAd();
  void ShowAppOpenAd();
  void OnAppStateChanged(platform::AppState state);
  bool IsDuplicate() const { return instance.get() != this; }
  int appStateSubscription_ = 0;
  bool isInitialized_ = false;
};
