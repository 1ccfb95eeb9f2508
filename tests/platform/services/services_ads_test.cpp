// The ad service: the scripted double's fill, failure and event order, and the desktop stand-in's
// banner strip and full-screen placeholder.
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/graphics/camera.hpp"
#include "platform/services/desktop_ad_screen.hpp"
#include "platform/services/desktop_ad_service.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/services/scripted_ad_service.hpp"
#include "platform/services/services.hpp"
#include "services_test_support.hpp"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using test::frames;

// An owner that loads ads and writes down every event it hears, with the frame it came in.
struct AdFixture : ::testing::Test {
  Engine engine;
  GameObject& owner = engine.create_object("AdOwner");
  std::vector<std::string> events;

  // The handlers capture the fixture and append to one shared list, so a test compares a whole
  // sequence in a single check. A failure is stored with its message, as in "failed: The ad was
  // already shown.".
  void hear(FullScreenAd& ad) {
    ad.events.opened = [this] { events.push_back("opened"); };
    ad.events.impression = [this] { events.push_back("impression"); };
    ad.events.closed = [this] { events.push_back("closed"); };
    ad.events.failed_to_open = [this](const AdError& e) { events.push_back("failed: " + e.message); };
  }
  // Steps frames until the service hands over an ad and hooks the event handlers up before the
  // caller can show it. The error argument is ignored: after a failed load `got` stays null, the
  // loop uses up `max_frames`, and null is returned, which is why callers can assert on the
  // result.
  std::shared_ptr<FullScreenAd> load(AdService& service, AdKind kind, int max_frames = 5) {
    std::shared_ptr<FullScreenAd> got;
    service.load(kind, "unit", [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) { got = ad; }, &owner);
    // Stops on the frame the ad arrives, so the caller's own frame counts begin right after the
    // fill.
    for (int i = 0; i < max_frames && !got; ++i) frames(engine, 1);
    if (got) hear(*got);
    return got;
  }
  // The reward goes to `show()` as a callback and is not one of the ad's events. Writing it into
  // the same list is what makes its place before or after "closed" visible.
  FullScreenAd::RewardCallback reward() {
    return [this](const AdReward&) { events.push_back("reward"); };
  }
};

using ScriptedAds = AdFixture;

TEST_F(ScriptedAds, FillAndFailureAfterTheScriptedFrames) {
  ScriptedAdService ads(engine);
  // The 3 beside the message belongs to the error; the 3 after it is the number of frames to wait,
  // which gives "interstitial@3" below.
  ads.script(AdKind::Interstitial) = {false, {3, "No fill."}, 3, {}};
  ads.script(AdKind::Rewarded).load_frames = 2;
  std::vector<std::string> heard;
  int frame = 0;
  // `frame` is read when the answer arrives, not when the request is made, so each entry names its
  // delivery frame. `what` is copied because it is a parameter of `note`, which has returned long
  // before the answer comes.
  auto note = [&](const char* what) {
    return [&, what](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> error) {
      heard.push_back(std::string(what) + "@" + std::to_string(frame) + (ad ? " ad" : "") +
                      (error ? " " + error->message : ""));
    };
  };
  ads.load(AdKind::Interstitial, "inter-unit", note("interstitial"), &owner);
  ads.load(AdKind::Rewarded, "reward-unit", note("rewarded"), &owner);
  ads.load(AdKind::AppOpen, "open-unit", note("app-open"), &owner);
  EXPECT_THAT(heard, IsEmpty());
  // The loop drives the same `frame` the callbacks read. An answer inside `load()` would have been
  // stamped "@0", and the fourth frame lets a repeated answer show up after the slowest one at
  // frame 3.
  for (frame = 1; frame <= 4; ++frame) engine.step(1.0 / 60);
  // Answers come by scripted delay, not by request order: the app-open ad was asked for last but,
  // with nothing scripted, fills on frame 1. The call record below keeps the request order
  // instead.
  EXPECT_THAT(heard, ElementsAre("app-open@1 ad", "rewarded@2 ad", "interstitial@3 No fill."));
  EXPECT_THAT(ads.calls(), ElementsAre("load Interstitial inter-unit", "load Rewarded reward-unit", "load AppOpen open-unit"));
}

// `name` becomes the suffix of the generated test name, so it must be unique and hold just
// letters, digits and underscores. `events` is the full expected sequence.
struct OrderCase {
  const char* name;
  AdKind kind;
  ScriptedAdService::ShowOutcome outcome;
  std::vector<std::string> events;
};

// Takes the parameter through WithParamInterface because AdFixture already derives from
// ::testing::Test; TestWithParam would bring in a second copy of that base.
class ScriptedShowOrder : public AdFixture, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ScriptedShowOrder, EventsComeInTheScriptedOrderOnALaterFrame) {
  const OrderCase& c = GetParam();
  ScriptedAdService ads(engine);
  // Changes the show outcome alone; the load half of the script keeps its default, which fills.
  ads.script(c.kind).show = c.outcome;
  auto ad = load(ads, c.kind);
  ASSERT_TRUE(ad);
  ASSERT_TRUE(ad->can_show());
  ad->show(reward());
  EXPECT_THAT(events, IsEmpty()) << "nothing inside show()";
  // The ad counts as used as soon as `show()` is called, before its first event has been
  // delivered.
  EXPECT_FALSE(ad->can_show());
  frames(engine, 3);
  // Compares the complete list, so an extra event, such as a reward after a failed opening, fails
  // the case just as a missing one does.
  EXPECT_EQ(events, c.events);
}

using O = ScriptedAdService::ShowOutcome;
// The kind matters as well as the outcome: the interstitial is scripted with RewardThenClose and
// is handed a reward callback, yet no reward is expected. A failed opening yields the failure
// alone, with neither "opened" nor "closed".
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ScriptedShowOrder,
    ::testing::Values(
        OrderCase{"reward_then_close", AdKind::Rewarded, O::RewardThenClose, {"opened", "impression", "reward", "closed"}},
        OrderCase{"close_then_reward", AdKind::Rewarded, O::CloseThenReward, {"opened", "impression", "closed", "reward"}},
        OrderCase{"close_only", AdKind::Rewarded, O::CloseOnly, {"opened", "impression", "closed"}},
        OrderCase{"fail_to_open", AdKind::Rewarded, O::FailToOpen, {"failed: The ad failed to open."}},
        OrderCase{"interstitial_earns_nothing", AdKind::Interstitial, O::RewardThenClose, {"opened", "impression", "closed"}},
        OrderCase{"app_open", AdKind::AppOpen, O::CloseOnly, {"opened", "impression", "closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScriptedAds, AnAdShowsOnceAndADroppedAdSaysNothing) {
  ScriptedAdService ads(engine);
  auto ad = load(ads, AdKind::Interstitial);
  ad->show();
  ad->show();  // the second show fails to open, but the failure of a used ad still comes later
  frames(engine, 1);
  // One frame delivers both shows. The failure of the second is queued behind the three events of
  // the first, so a refused show cannot overtake the events of the one that worked.
  EXPECT_THAT(events, ElementsAre("opened", "impression", "closed", "failed: The ad was already shown."));

  // A handler that drops the ad it belongs to (the wrapper requesting the next one) is safe.
  events.clear();
  auto second = load(ads, AdKind::Rewarded);
  // Replaces the handler set by `load()`. It releases the test's pointer to the ad while that ad's
  // own event is being delivered, and the impression, reward and close that would follow must then
  // be dropped.
  second->events.opened = [&] { events.push_back("opened"); second.reset(); };
  second->show(reward());
  frames(engine, 2);
  EXPECT_THAT(events, ElementsAre("opened"));

  // Destroyed before its events were delivered: none arrive.
  events.clear();
  auto third = load(ads, AdKind::Rewarded);
  third->show(reward());
  // `third` still points to the ad here, so it is `destroy()` itself that silences the queued
  // events, not the end of the pointer's life.
  third->destroy();
  frames(engine, 2);
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(ScriptedAds, AHeldAdEndsWhenReleasedAndNotAfterItsOwnerIsGone) {
  ScriptedAdService ads(engine);
  // With Hold, the ad opens and records its impression, then stays up until `release_held` chooses
  // how it ends.
  ads.script(AdKind::Rewarded).show = O::Hold;
  auto ad = load(ads, AdKind::Rewarded);
  ad->show(reward());
  frames(engine, 3);
  EXPECT_THAT(events, ElementsAre("opened", "impression"));
  // The outcome given here decides the order of the ending, and the result tells whether an ad was
  // being held. The ending itself still waits for the next frame.
  EXPECT_TRUE(ads.release_held(O::CloseThenReward));
  EXPECT_FALSE(ads.release_held(O::CloseOnly)) << "only one ad was held";
  frames(engine, 1);
  EXPECT_THAT(events, ElementsAre("opened", "impression", "closed", "reward"));

  events.clear();
  auto next = load(ads, AdKind::Rewarded);
  next->show(reward());
  frames(engine, 1);
  // The ad is open and `next` still holds it, so the missing reward and close can be put down to
  // the owner's end alone.
  engine.destroy(&owner);
  frames(engine, 1);
  ads.release_held(O::RewardThenClose);
  frames(engine, 2);
  EXPECT_THAT(events, ElementsAre("opened", "impression")) << "the owner was gone before reward and close";
}

TEST_F(ScriptedAds, BannersAreRecordedAndCanFailToFill) {
  ScriptedAdService ads(engine);
  std::vector<std::string> heard;
  // A banner can be placed by coordinates or by screen edge, and the call record spells the two
  // differently: "at 120,0" and "at Bottom".
  auto first = ads.create_banner("banner-unit", Vec2{120, 0}, &owner);
  first->events.loaded = [&] { heard.push_back("loaded"); };
  first->load();
  auto second = ads.create_banner("banner-unit", BannerEdge::Bottom, &owner);
  // Destroyed after `load()` but before a frame has run, while its "loaded" event is still due.
  // That event must not arrive, and the banner must leave both counts below.
  first->destroy();
  second->load();
  EXPECT_EQ(ads.live_banners(), 1);
  // The banner counts as visible straight after `load()`, before the frame that would report it
  // loaded.
  EXPECT_EQ(ads.visible_banners(), 1);
  second->hide();
  EXPECT_EQ(ads.visible_banners(), 0);
  frames(engine, 1);
  EXPECT_THAT(heard, IsEmpty()) << "a destroyed banner reports nothing";

  // Applies to loads made from here on; the failure reaches `load_failed` a frame later, like a
  // successful load would.
  ads.set_banner_fill(false);
  auto empty = ads.create_banner("banner-unit", BannerEdge::Top, &owner);
  empty->events.load_failed = [&](const AdError& e) { heard.push_back("failed " + e.message); };
  empty->load();
  frames(engine, 1);
  EXPECT_THAT(heard, ElementsAre("failed No fill."));
  EXPECT_THAT(ads.calls(), ElementsAre("banner banner-unit at 120,0", "banner load", "banner banner-unit at Bottom",
                                       "banner destroy", "banner load", "banner hide", "banner banner-unit at Top",
                                       "banner load"));
}

TEST_F(ScriptedAds, AppStateReachesSubscribersOnALaterFrame) {
  Services& services = Services::of(engine);
  AdService& ads = services.ads();
  GameObject& other = engine.create_object("Other");
  std::vector<std::string> heard;
  auto name = [](AppState s) { return s == AppState::Foreground ? "foreground" : "background"; };
  ads.subscribe_app_state([&](AppState s) { heard.push_back(std::string("owner ") + name(s)); }, &owner);
  // `other` stays alive to the end of the test, so its silence comes from the unsubscribe and not
  // from a lost owner.
  int gone = ads.subscribe_app_state([&](AppState s) { heard.push_back(std::string("other ") + name(s)); }, &other);
  // Both changes happen before a frame runs. They are queued one by one and not merged into the
  // latest state, so the owner hears background and then foreground.
  services.on_app_background();
  services.on_app_foreground();
  EXPECT_THAT(heard, IsEmpty());
  ads.unsubscribe_app_state(gone);  // queued notifications for it are dropped too
  frames(engine, 1);
  EXPECT_THAT(heard, ElementsAre("owner background", "owner foreground"));
  EXPECT_EQ(ads.app_state_subscribers(), 1);
}

// ---------------------------------------------------------------- desktop stand-in

struct DesktopAds : AdFixture {
  DesktopAds() {
    GameObject& cam = engine.create_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.add_component<Camera>();
    cam.transform().set_position({2, 1, -10});  // the overlay follows the screen, not the world
  }
  // Member initializers run before the constructor body, so the service is installed before the
  // camera exists. The 1.0f matches the one-second countdown the tests below wait for.
  DesktopAdService& ads = Services::of(engine).use_ads<DesktopAdService>(1.0f);
  Camera& camera() { return *Camera::main(); }
  // The screen rectangle of a drawn item.
  Rect screen_rect(const DrawItem& item) {
    // An item's position is its centre, so half the size each way gives two opposite corners.
    // Projecting both through the camera yields pixels with the origin at the bottom left,
    // whatever the camera's place in the world.
    Vec2 lo = camera().world_to_screen_point(item.position - item.size * 0.5f);
    Vec2 hi = camera().world_to_screen_point(item.position + item.size * 0.5f);
    return Rect::from_min_max(lo, hi);
  }
  // Half a pixel of tolerance absorbs the rounding of the trip from world units to pixels.
  static bool near(Rect a, Rect b) {
    auto close = [](float x, float y) { return std::abs(x - y) < 0.5f; };
    return close(a.x, b.x) && close(a.y, b.y) && close(a.width, b.width) && close(a.height, b.height);
  }
};

TEST_F(DesktopAds, RewardedPlaceholderCoversTheScreenCountsDownAndRewardsBeforeClose) {
  auto ad = load(ads, AdKind::Rewarded);
  ASSERT_TRUE(ad);
  engine.time().time_scale = 0;  // the game clock is stopped while an ad shows
  ad->show(reward());
  EXPECT_THAT(events, IsEmpty());
  frames(engine, 1);
  EXPECT_THAT(events, ElementsAre("opened", "impression"));

  GameObject* screen = engine.find("AdStandIn");
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->tag(), "Button");
  auto items = collect_draw_list(engine);
  ASSERT_FALSE(items.empty());
  // The backdrop has to come first in the draw list, since the text and button are drawn over it.
  const DrawItem& backdrop = items.front();
  EXPECT_EQ(backdrop.kind, DrawItem::Kind::Rect);
  EXPECT_EQ(backdrop.sorting_layer, SortingLayers::value_of("Top"));
  EXPECT_TRUE(near(screen_rect(backdrop), {0, 0, 1280, 720}));
  EXPECT_THAT(test::texts_drawn(engine), ::testing::Contains("Reward in 1 s"));

  // At 60 frames a second, 62 frames are about 1.03 s, just past the end of the countdown.
  frames(engine, 62);  // one second of real time, though the clock is stopped
  EXPECT_THAT(events, ElementsAre("opened", "impression", "reward"));
  EXPECT_THAT(test::texts_drawn(engine), ::testing::Contains("Reward earned"));
  // Earning the reward does not end the ad; the screen waits for the player to close it.
  ASSERT_TRUE(ads.showing_screen());

  test::click(engine, test::element_center(engine, "AdStandIn", DesktopAdScreen::close_button));
  frames(engine, 1);
  EXPECT_THAT(events, ElementsAre("opened", "impression", "reward", "closed"));
  EXPECT_FALSE(engine.find("AdStandIn"));
  EXPECT_FALSE(ads.showing_screen());
  EXPECT_TRUE(collect_draw_list(engine).empty());
}

TEST_F(DesktopAds, ClosingBeforeTheCountdownEarnsNothing) {
  auto rewarded = load(ads, AdKind::Rewarded);
  rewarded->show(reward());
  // Ten frames are well inside the one-second countdown, so the close below comes before the
  // reward is due.
  frames(engine, 10);
  // A click on the backdrop, away from the button, does nothing.
  test::click(engine, {5, 5});
  EXPECT_TRUE(engine.find("AdStandIn"));
  test::click(engine, test::element_center(engine, "AdStandIn", DesktopAdScreen::close_button));
  // Runs past the moment the countdown would have ended, so a reward that outlived the closed
  // screen would be caught.
  frames(engine, 90);
  EXPECT_THAT(events, ElementsAre("opened", "impression", "closed"));

  // An interstitial counts down too, then stays until closed and says so.
  events.clear();
  auto interstitial = load(ads, AdKind::Interstitial);
  interstitial->show();
  frames(engine, 2);
  EXPECT_THAT(test::texts_drawn(engine), ::testing::Contains("Interstitial ad"));
  EXPECT_THAT(test::texts_drawn(engine), ::testing::Contains("Ad ends in 1 s"));
  frames(engine, 62);
  EXPECT_THAT(test::texts_drawn(engine), ::testing::Contains("Ad over: close it to go on"));
  ASSERT_TRUE(ads.showing_screen());
  // Escape closes it.
  test::press_key(engine, "Escape");
  frames(engine, 1);
  EXPECT_THAT(events, ElementsAre("opened", "impression", "closed"));
  EXPECT_FALSE(engine.find("AdStandIn"));
}

TEST_F(DesktopAds, DestroyingAShowingAdTakesItsScreenDownSilently) {
  auto ad = load(ads, AdKind::AppOpen);
  ad->show();
  frames(engine, 2);
  ASSERT_TRUE(engine.find("AdStandIn"));
  ad->destroy();
  frames(engine, 2);
  EXPECT_FALSE(engine.find("AdStandIn"));
  // "closed" is missing on purpose: taking the ad down from code is not the player closing it.
  EXPECT_THAT(events, ElementsAre("opened", "impression"));
}

TEST_F(DesktopAds, BannerStripIsDrawnWhereAskedAndGoesWithHideAndDestroy) {
  struct Case {
    BannerPlacement placement;
    Rect expected;  // screen pixels, origin bottom-left
  };
  // Coordinates count from the top left, while the expected rectangles count from the bottom left.
  // On the 1280x720 screen a 320x50 strip at offset {120, 0} has its lower edge at 720 - 50 - 0 =
  // 670. An edge placement is centred: (1280 - 320) / 2 = 480.
  for (Case c : {Case{BannerPlacement::at(Vec2{120, 0}), {120, 670, 320, 50}},
                 Case{BannerPlacement::at(Vec2{0, 0}), {0, 670, 320, 50}},
                 Case{BannerPlacement::at(BannerEdge::Top), {480, 670, 320, 50}},
                 Case{BannerPlacement::at(BannerEdge::Bottom), {480, 0, 320, 50}}}) {
    auto banner = ads.create_banner("banner-unit", c.placement, &owner);
    bool loaded = false;
    banner->events.loaded = [&] { loaded = true; };
    EXPECT_TRUE(collect_draw_list(engine).empty()) << "nothing before load";
    banner->load();
    EXPECT_FALSE(loaded);
    frames(engine, 1);
    EXPECT_TRUE(loaded);
    auto items = collect_draw_list(engine);
    // Asserted rather than expected because `items[0]` is read next. The strip's rectangle comes
    // first of the two items.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].kind, DrawItem::Kind::Rect);
    EXPECT_EQ(items[0].sorting_layer, SortingLayers::value_of("Top"));
    EXPECT_TRUE(near(screen_rect(items[0]), c.expected))
        << screen_rect(items[0]).x << "," << screen_rect(items[0]).y;
    banner->hide();
    EXPECT_TRUE(collect_draw_list(engine).empty());
    // Showing a hidden banner brings the strip back at once, with no second load and no frame in
    // between.
    banner->show();
    EXPECT_EQ(collect_draw_list(engine).size(), 2u);
    banner->destroy();
    frames(engine, 1);
    // Each pass must end with an empty screen, or the "nothing before load" check of the next case
    // would fail.
    EXPECT_TRUE(collect_draw_list(engine).empty());
    EXPECT_FALSE(engine.find("AdBannerStandIn"));
  }
}

TEST_F(DesktopAds, ABannerDroppedByItsHolderLeavesTheScreen) {
  auto banner = ads.create_banner("banner-unit", BannerEdge::Bottom, &owner);
  banner->load();
  frames(engine, 1);
  ASSERT_TRUE(engine.find("AdBannerStandIn"));
  // This is the last pointer the test holds and `destroy()` is not called, so the strip goes only
  // if the service does not keep the banner alive itself.
  banner.reset();
  frames(engine, 1);
  EXPECT_FALSE(engine.find("AdBannerStandIn"));
}

TEST_F(DesktopAds, PlaceholderSurvivesASceneLoad) {
  // The builder is registered on the class and not on this engine, so the scene carries a name of
  // its own that other tests are unlikely to use.
  SceneManager::register_builder("ServicesAdTestScene", [](Engine& e) { e.create_object("Thing"); });
  auto ad = load(ads, AdKind::Interstitial);
  ad->show();
  frames(engine, 1);
  ASSERT_THAT(events, ElementsAre("opened", "impression"));
  // The scene is replaced while the ad is up. The placeholder must outlast it, although the owner
  // that asked for the ad goes with the old scene.
  ASSERT_TRUE(engine.load_scene_now("ServicesAdTestScene"));
  EXPECT_TRUE(engine.find("AdStandIn"));
  EXPECT_FALSE(engine.find("AdOwner")) << "the owner was part of the old scene";
  // The surviving placeholder must still take input and close, or it would cover the new scene for
  // good.
  test::press_key(engine, "Escape");
  frames(engine, 2);
  EXPECT_FALSE(engine.find("AdStandIn"));
  EXPECT_THAT(events, ElementsAre("opened", "impression")) << "the owner is gone: no closed event";
}

}  // namespace
}  // namespace platform
