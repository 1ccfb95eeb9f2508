/*
 * Runs three separate load cycles, one for each kind of full-screen ad, plus a banner that is made
 * on demand. The first wrapper created becomes the instance; its on_start subscribes to app state
 * changes and starts the ad service, and the first loads are requested when the service answers.
 * Each loaded ad is stored with handlers that request its successor after it closes or fails to
 * open. Callbacks may arrive after the wrapper is gone, so they hold a Ref and test it before
 * touching any member.
 */
#include "frontend/g_ad_mob_manager.hpp"

#include "foundation/data_manager.hpp"
#include "frontend/stories_scene.hpp"
#include "level/pause_panel.hpp"
#include "pets/animal_fu_hua_xuan_ze_scene.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/services/banner_ad.hpp"
#include "platform/services/full_screen_ad.hpp"
#include "platform/services/services.hpp"

namespace {

platform::AdService& Ads() { return platform::Services::current().ads(); }

bool CanShow(const std::shared_ptr<platform::FullScreenAd>& ad) { return ad && ad->can_show(); }

// Destroys the ad explicitly, because resetting the pointer only gives up this one share of it.
void Drop(std::shared_ptr<platform::FullScreenAd>& ad) {
  if (ad) ad->destroy();
  ad.reset();
}

}  // namespace

void GAdMobManager::ShowInterstitialIfAny() {
  if (GAdMobManager* ads = Get()) ads->DisplayInterstitialAd();
}

void GAdMobManager::HideBannerIfAny() {
  if (GAdMobManager* ads = Get()) ads->HideAdmobBannerAD();
}

void GAdMobManager::on_created() {
  // Three cases: this object is already the instance and nothing is left to do; another one is,
  // and this object is destroyed; or there is none, and this object takes the place.
  if (instance && !IsDuplicate()) return;
  if (instance) {
    game_object().engine().destroy(&game_object());
    return;
  }
  instance = this;
  game_object().engine().dont_destroy_on_load(game_object());
  const platform::Settings& settings = platform::Services::current().settings();
  bannerAdUnitIDString = settings.banner_ad_unit;
  interstitialAdUnitIDString = settings.interstitial_ad_unit;
  rewardVideoAdUnitIDString = settings.rewarded_ad_unit;
  appOpenAdUnitIDString = settings.app_open_ad_unit;
  // The scenes below the front end ask for ads through these; they reach whichever wrapper is
  // the instance, so they are installed once (a test may have put its own there).
  if (!PausePanel::displayInterstitialAd) PausePanel::displayInterstitialAd = &GAdMobManager::ShowInterstitialIfAny;
  if (!StoriesScene::displayInterstitialAd) StoriesScene::displayInterstitialAd = &GAdMobManager::ShowInterstitialIfAny;
  if (!AnimalFuHuaXuanZeScene::displayInterstitialAd)
    AnimalFuHuaXuanZeScene::displayInterstitialAd = &GAdMobManager::ShowInterstitialIfAny;
  if (!AnimalFuHuaXuanZeScene::isInterstitialADLoaded)
    AnimalFuHuaXuanZeScene::isInterstitialADLoaded = [] {
      // Looks up the instance on each call, so the hook answers false while there is no wrapper.
      GAdMobManager* ads = Get();
      return ads && ads->IsInterstitialADLoaded();
    };
  if (!BaseClass::isRewardedVideoLoaded)
    BaseClass::isRewardedVideoLoaded = [] {
      GAdMobManager* ads = Get();
      return ads && ads->IsRewarderADLoaded();
    };
}

void GAdMobManager::on_start() {
  if (IsDuplicate()) return;  // it goes at the end of this frame
  BaseClass::on_start();
  platform::Ref<GAdMobManager> self(this);
  appStateSubscription_ = Ads().subscribe_app_state(
      [self](platform::AppState state) {
        if (self) self->OnAppStateChanged(state);
      },
      platform::Ref<platform::Object>(this));
  Ads().initialize(
      [self] {
        if (!self) return;
        // Loads are requested only from here on, once the service has reported back.
        self->isInitialized_ = true;
        self->RequestInterestitialAd();
        self->RequestRewardedAD();
        self->RequestAppOpenAd();
      },
      platform::Ref<platform::Object>(this));
}

void GAdMobManager::on_destroyed() {
  // A duplicate left on_start before subscribing, so it has nothing to undo.
  if (IsDuplicate()) return;
  if (appStateSubscription_) Ads().unsubscribe_app_state(appStateSubscription_);
  appStateSubscription_ = 0;
  if (bannerView) bannerView->destroy();
  bannerView.reset();
}

void GAdMobManager::OnAppStateChanged(platform::AppState state) {
  if (state != platform::AppState::Foreground) return;
  // ShowAppOpenAd checks for removed ads and a ready ad after this wait, so the state at that
  // later moment decides.
  Delay(kAppOpenAfterForegroundSeconds, [this] { ShowAppOpenAd(); });
}

// ---------------------------------------------------------------- banner

void GAdMobManager::LoadAdmobBannerAD(float x, float y) { LoadBanner(platform::BannerPlacement::at(platform::Vec2{x, y})); }

void GAdMobManager::LoadAdmobBannerAD(platform::BannerEdge position) { LoadBanner(platform::BannerPlacement::at(position)); }

void GAdMobManager::LoadBanner(platform::BannerPlacement placement) {
  if (DataManager::IsRemovedAD()) return;
  // A new placement means a new banner; the old one is destroyed first, so the wrapper holds one
  // at most.
  if (bannerView) bannerView->destroy();
  bannerView = Ads().create_banner(bannerAdUnitIDString, placement, platform::Ref<platform::Object>(this));
  // The banner's events only matter to the log, and only when it fails.
  bannerView->events.load_failed = [](const platform::AdError& e) {
    platform::Log::warn("Banner view failed to load an ad: " + e.message);
  };
  bannerView->load();
}

void GAdMobManager::HideAdmobBannerAD() {
  // Removed ads are not checked here, so a banner that is already up can still be taken down after
  // ads have been removed.
  if (!bannerView) return;
  bannerView->hide();
  bannerView->destroy();
  bannerView.reset();
}

// ---------------------------------------------------------------- interstitial

void GAdMobManager::RequestInterestitialAd() {
  // Checked on every request, including the delayed retries, so removing ads also ends the chain
  // of reloads.
  if (DataManager::IsRemovedAD()) return;
  // From here until the new ad arrives, IsInterstitialADLoaded answers false.
  Drop(_interstitialAd);
  platform::Ref<GAdMobManager> self(this);
  Ads().load(
      platform::AdKind::Interstitial, interstitialAdUnitIDString,
      [self](std::shared_ptr<platform::FullScreenAd> ad, std::optional<platform::AdError> error) {
        if (!self) return;
        // A missing ad counts as a failure even without an error. The retry comes 15 s later, with
        // no limit on the number of tries.
        if (error || !ad) {
          platform::Log::warn("interstitial ad failed to load: " + (error ? error->message : std::string("no ad")));
          self->Delay(kLoadRetrySeconds, [self] { if (self) self->RequestInterestitialAd(); });
          return;
        }
        self->_interstitialAd = ad;
        // The handlers capture the wrapper and not the ad: an ad whose own handler held a shared
        // pointer to it would keep itself alive.
        ad->events.closed = [self] {
          if (!self) return;
          self->RequestInterestitialAd();
          // The slot is copied before the call, so the action may put a new function into it while
          // it is still running.
          if (auto f = self->interstitialADDidCloseAction) f();
        };
        ad->events.failed_to_open = [self](const platform::AdError& e) {
          platform::Log::warn("interstitial ad failed to open: " + e.message);
          // Waits 35 s here, longer than the 15 s after a failed load.
          if (self) self->Delay(kInterstitialOpenRetrySeconds, [self] { if (self) self->RequestInterestitialAd(); });
        };
      },
      platform::Ref<platform::Object>(this));
}

bool GAdMobManager::IsInterstitialADLoaded() const { return CanShow(_interstitialAd); }

void GAdMobManager::DisplayInterstitialAd() {
  // With ads removed or none ready, interstitialADDidCloseAction is not run, as only the closed
  // handler calls it. A caller that must go on afterwards cannot rely on it alone.
  if (DataManager::IsRemovedAD()) return;
  if (CanShow(_interstitialAd)) {
    _interstitialAd->show();
  } else {
    platform::Log::error(">>>Interstitial ad is not ready yet.");
  }
}

// ---------------------------------------------------------------- rewarded video

void GAdMobManager::RequestRewardedAD() {
  if (DataManager::IsRemovedAD()) return;
  // The same cycle as for the interstitial, with its own slot and its own retry after a failed
  // open.
  Drop(_rewardedAd);
  platform::Ref<GAdMobManager> self(this);
  Ads().load(
      platform::AdKind::Rewarded, rewardVideoAdUnitIDString,
      [self](std::shared_ptr<platform::FullScreenAd> ad, std::optional<platform::AdError> error) {
        if (!self) return;
        if (error || !ad) {
          platform::Log::warn("rewarded ad failed to load: " + (error ? error->message : std::string("no ad")));
          self->Delay(kLoadRetrySeconds, [self] { if (self) self->RequestRewardedAD(); });
          return;
        }
        self->_rewardedAd = ad;
        ad->events.closed = [self] {
          if (!self) return;
          self->RequestRewardedAD();
          if (auto f = self->rewardedADDidClosedAction) f();
        };
        ad->events.failed_to_open = [self](const platform::AdError& e) {
          platform::Log::warn("rewarded ad failed to open: " + e.message);
          // Requests again without a delay; if that load fails too, the 15 s wait above applies.
          if (self) self->RequestRewardedAD();
        };
      },
      platform::Ref<platform::Object>(this));
}

bool GAdMobManager::IsRewarderADLoaded() const { return CanShow(_rewardedAd); }

void GAdMobManager::DisplayRewarderAD() {
  if (DataManager::IsRemovedAD()) return;
  if (!CanShow(_rewardedAd)) {
    platform::Log::error(">>>Rewarded ad is not ready yet.");
    return;
  }
  // The slot is read when the reward comes: the caller fills it right after this call.
  platform::Ref<GAdMobManager> self(this);
  // Earning the reward and closing the ad are separate events: this function runs the reward
  // action, while the closed handler set at loading runs rewardedADDidClosedAction.
  _rewardedAd->show([self](const platform::AdReward&) {
    if (!self) return;
    if (auto f = self->rewardedEarnDidSucceedAction) f();
  });
}

// ---------------------------------------------------------------- app-open ad

void GAdMobManager::RequestAppOpenAd() {
  if (DataManager::IsRemovedAD()) return;
  Drop(_appOpenAd);
  platform::Ref<GAdMobManager> self(this);
  Ads().load(
      platform::AdKind::AppOpen, appOpenAdUnitIDString,
      [self](std::shared_ptr<platform::FullScreenAd> ad, std::optional<platform::AdError> error) {
        if (!self) return;
        if (error || !ad) {
          platform::Log::warn("app open ad failed to load: " + (error ? error->message : std::string("no ad")));
          self->Delay(kLoadRetrySeconds, [self] { if (self) self->RequestAppOpenAd(); });
          return;
        }
        self->_appOpenAd = ad;
        // No caller waits for this kind of ad, so closing it only requests the next one.
        ad->events.closed = [self] {
          if (self) self->RequestAppOpenAd();
        };
        ad->events.failed_to_open = [self](const platform::AdError& e) {
          platform::Log::warn("app open ad failed to open: " + e.message);
          if (self) self->Delay(kAppOpenOpenRetrySeconds, [self] { if (self) self->RequestAppOpenAd(); });
        };
      },
      platform::Ref<platform::Object>(this));
}

void GAdMobManager::ShowAppOpenAd() {
  if (DataManager::IsRemovedAD()) return;
  // A return to the app while no ad is ready is simply passed over; an ad that finishes loading
  // later is kept for the next return.
  if (CanShow(_appOpenAd)) {
    _appOpenAd->show();
  } else {
    platform::Log::error(">>>App open ad is not ready yet.");
  }
}

void GAdMobManager::OpenInspector() {
  Ads().open_inspector(
      [](std::optional<platform::AdError> error) {
        // The error is empty when there is nothing to report, so only a failure is logged.
        if (error) platform::Log::warn("ad inspector: " + error->message);
      },
      platform::Ref<platform::Object>(this));
}
