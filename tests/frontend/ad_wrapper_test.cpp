// The ad wrapper on the scripted ad service: what it asks for at start-up and after each use or
// failure, the banner, the app-open ad on coming back, and the removal of ads.
#include <string>
#include <vector>

#include "services_fixture.hpp"

namespace {

using menutest::WithServices;
using platform::AdKind;
using Outcome = platform::ScriptedAdService::ShowOutcome;

class AdWrapper : public WithServices {
 protected:
  GAdMobManager& wrapper() { return *GAdMobManager::Get(); }
  int loads(AdKind kind) { return ads->count_calls(std::string("load ") + platform::ScriptedAdService::kind_name(kind)); }
  int shows(AdKind kind) { return ads->count_calls(std::string("show ") + platform::ScriptedAdService::kind_name(kind)); }
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(AdWrapper, StartsOnceAsksForEachKindInOrderAndOutlivesSceneLoads) {
  openMenuAs("Ann");
  std::vector<std::string> startUp;
  for (const std::string& c : ads->calls())
    if (c == "initialize" || c.rfind("load ", 0) == 0) startUp.push_back(c);
  EXPECT_EQ(startUp, (std::vector<std::string>{"initialize", "load Interstitial aquarium-interstitial",
                                               "load Rewarded aquarium-rewarded", "load AppOpen aquarium-app-open"}));
  EXPECT_TRUE(wrapper().IsInterstitialADLoaded());
  EXPECT_TRUE(wrapper().IsRewarderADLoaded());

  // The menu's banner at the bottom; the adventure level's right of the shop bar; one at a time.
  EXPECT_EQ(ads->count_calls("banner aquarium-banner at Bottom"), 1);
  EXPECT_EQ(ads->visible_banners(), 1);
  GAdMobManager* first = &wrapper();
  ASSERT_TRUE(engine.load_scene_now("RiskLV2"));
  frames(3);
  EXPECT_EQ(ads->count_calls("banner aquarium-banner at 120,0"), 1);
  EXPECT_EQ(ads->live_banners(), 1);
  ASSERT_TRUE(engine.load_scene_now("MainScene"));
  frames(3);
  EXPECT_EQ(&wrapper(), first);
  EXPECT_EQ(engine.find_objects_of_type<GAdMobManager>().size(), 1u);
  EXPECT_EQ(engine.find_objects_of_type<IAPManager>().size(), 1u);
  EXPECT_EQ(ads->count_calls("initialize"), 1);
  EXPECT_EQ(ads->live_banners(), 1);

  wrapper().LoadAdmobBannerAD(platform::BannerEdge::Top);  // a second load replaces the first
  EXPECT_EQ(ads->live_banners(), 1);
  wrapper().HideAdmobBannerAD();
  wrapper().HideAdmobBannerAD();  // with none, nothing
  EXPECT_EQ(ads->live_banners(), 0);
}

struct RetryRow {
  const char* name;
  AdKind kind;
  bool loadFails;  // else the show fails to open
  double wait;
};

class AdRetry : public AdWrapper, public ::testing::WithParamInterface<RetryRow> {};

TEST_P(AdRetry, AFailureAsksAgainAfterItsWaitOfGameTime) {
  const RetryRow& r = GetParam();
  ads->script(r.kind).fill = !r.loadFails;
  ads->script(r.kind).show = Outcome::FailToOpen;
  openMenuAs("Ann");
  const int first = loads(r.kind);
  ASSERT_EQ(first, 1);
  if (!r.loadFails) {
    if (r.kind == AdKind::Interstitial) wrapper().DisplayInterstitialAd();
    if (r.kind == AdKind::Rewarded) wrapper().DisplayRewarderAD();
    if (r.kind == AdKind::AppOpen) platform::Services::of(engine).on_app_foreground();
    frames(r.kind == AdKind::AppOpen ? 16 : 2);  // the app-open ad is shown 0.2 s after coming back
    ASSERT_EQ(shows(r.kind), 1);
  }
  if (r.kind == AdKind::Interstitial && r.loadFails) {
    // The waits are game time: nothing comes while the clock stands still.
    platform::Time::set_time_scale(0);
    seconds(r.wait + 1);
    platform::Time::set_time_scale(1);
  }
  EXPECT_EQ(loads(r.kind), r.wait == 0 ? first + 1 : first);
  if (r.wait > 0) {
    seconds(r.wait - 0.1);
    EXPECT_EQ(loads(r.kind), first);
    seconds(0.2);
    EXPECT_EQ(loads(r.kind), first + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, AdRetry,
                         ::testing::Values(RetryRow{"InterstitialLoad", AdKind::Interstitial, true, 15},
                                           RetryRow{"InterstitialOpen", AdKind::Interstitial, false, 35},
                                           RetryRow{"RewardedLoad", AdKind::Rewarded, true, 15},
                                           RetryRow{"RewardedOpen", AdKind::Rewarded, false, 0},
                                           RetryRow{"AppOpenLoad", AdKind::AppOpen, true, 15},
                                           RetryRow{"AppOpenOpen", AdKind::AppOpen, false, 15}),
                         [](const ::testing::TestParamInfo<RetryRow>& i) { return std::string(i.param.name); });

TEST_F(AdWrapper, OnceAdsAreRemovedNothingIsAskedForOrShown) {
  ads->script(AdKind::Interstitial).fill = false;
  openMenuAs("Ann");
  ASSERT_TRUE(wrapper().IsRewarderADLoaded());
  DataManager::KeepRemovedADData();
  // A pending retry fires and asks for nothing.
  seconds(16);
  EXPECT_EQ(loads(AdKind::Interstitial), 1);
  // A loaded video stays loaded, but is not shown, and the menu no longer offers it.
  wrapper().DisplayRewarderAD();
  frames(3);
  EXPECT_EQ(shows(AdKind::Rewarded), 0);
  EXPECT_TRUE(wrapper().IsRewarderADLoaded());
  ASSERT_TRUE(engine.load_scene_now("MainScene"));
  seconds(2);
  EXPECT_FALSE(shown("Canvas/FreeGetBke"));
  EXPECT_EQ(ads->live_banners(), 0);
  EXPECT_EQ(ads->count_calls("banner aquarium-banner at Bottom"), 1);  // the first visit's only
}

TEST_F(AdWrapper, ComingBackShowsTheAppOpenAdAfterAFifthOfASecondOfGameTime) {
  openMenuAs("Ann");
  platform::Time::set_time_scale(0);
  platform::Services::of(engine).on_app_foreground();
  seconds(1);
  EXPECT_EQ(shows(AdKind::AppOpen), 0);
  platform::Time::set_time_scale(1);
  frames(10);
  EXPECT_EQ(shows(AdKind::AppOpen), 0);
  frames(4);
  EXPECT_EQ(shows(AdKind::AppOpen), 1);
  frames(3);  // used, closed, and the next one asked for
  EXPECT_EQ(loads(AdKind::AppOpen), 2);
}

}  // namespace
