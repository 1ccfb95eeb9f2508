/*
 * Fills ad requests locally with overlay objects. A banner builds its strip when load() finds none
 * and otherwise just toggles it; a full-screen ad creates a DesktopAdScreen in show() and hears
 * back through two callbacks. Both ads take their object down when they are destroyed or dropped,
 * so a caller must keep the shared_ptr for as long as the ad should stay on screen. Answers to the
 * caller go through the engine's post queue.
 */
#include "platform/services/desktop_ad_service.hpp"

#include "platform/services/desktop_ad_screen.hpp"
#include "platform/core/engine.hpp"
#include "platform/services/service_overlay.hpp"

namespace platform {
namespace {

class DesktopBanner : public BannerAd {
 public:
  DesktopBanner(Engine& engine, std::string unit, BannerPlacement placement, Ref<Object> owner)
      : BannerAd(engine, std::move(unit), placement, owner) {}
  ~DesktopBanner() override { remove(); }

  void load() override {
    if (destroyed()) return;
    // A repeated load() reuses the strip, makes it visible again if it was hidden, and queues both
    // events once more.
    if (!strip_) build();
    if (GameObject* go = strip_.get()) go->set_active(true);
    // The callback slot is read when the queued event runs, not here, so one filled in after
    // load() returns is still called.
    post_event([](BannerAd& b) { if (auto f = b.events.loaded) f(); });
    post_event([](BannerAd& b) { if (auto f = b.events.impression) f(); });
  }
  void hide() override {
    if (GameObject* go = strip_.get()) go->set_active(false);
  }
  void show() override {
    // Does nothing before the first load(), as there is no strip yet.
    if (GameObject* go = strip_.get(); go && !destroyed()) go->set_active(true);
  }
  void destroy() override {
    // Marked first, so load() and show() refuse from here on and cannot bring the strip back.
    BannerAd::destroy();
    remove();
  }

 private:
  void build() {
    GameObject& go = engine_.create_object("AdBannerStandIn");
    engine_.dont_destroy_on_load(go);
    auto& o = go.add_component<ServiceOverlay>();
    o.sorting_order = DesktopAdService::banner_sorting_order;
    // Ad service points are taken as window pixels: the desktop has no display density to honour.
    Vec2 size = standard_banner_size;
    ServiceOverlay::Element strip;
    strip.name = "Banner";
    strip.size = size;
    strip.color = Color::rgb(235, 235, 225);
    if (!placement().edge) {
      strip.anchor = {0, 1};
      // The point counts down from the top-left corner, while the offset counts up to the strip's
      // lower edge, hence the extra height. Point (10, 20) with a 50 high strip gives (10, -70),
      // so the strip lies 20 to 70 below the top.
      strip.offset = {placement().point.x, -placement().point.y - size.y};
    } else if (*placement().edge == BannerEdge::Top) {
      strip.anchor = {0.5f, 1};
      // Half the width to the left centres the strip: -160 for a width of 320. A full height down,
      // -50, puts its upper edge on the screen's top.
      strip.offset = {-size.x / 2, -size.y};
    } else {
      strip.anchor = {0.5f, 0};
      strip.offset = {-size.x / 2, 0};
    }
    // Starting from a copy gives the label the strip's anchor, offset and size, so the two cover
    // the same rectangle.
    ServiceOverlay::Element label = strip;
    label.kind = DrawItem::Kind::Text;
    label.name = "BannerLabel";
    label.text = "Ad banner (offline stand-in)";
    label.font_px = 16;
    label.color = Color::rgb(60, 60, 60);
    o.add(strip);
    o.add(label);
    strip_ = &go;
  }
  void remove() {
    if (GameObject* go = strip_.get()) engine_.destroy(go);
    // Cleared so that the destructor, running after destroy(), finds nothing left to remove.
    strip_.reset();
  }
  Ref<GameObject> strip_;
};

class DesktopFullScreenAd : public FullScreenAd {
 public:
  DesktopFullScreenAd(Engine& engine, AdKind kind, std::string unit, Ref<Object> owner, float countdown_seconds)
      : FullScreenAd(engine, kind, std::move(unit), owner), countdown_seconds_(countdown_seconds) {}
  ~DesktopFullScreenAd() override { take_down(); }

  void show(RewardCallback on_reward) override {
    // When begin_show() refuses, no screen is created and no event is posted from here.
    if (!begin_show(std::move(on_reward))) return;
    GameObject& go = engine_.create_object("AdStandIn");
    engine_.dont_destroy_on_load(go);
    go.set_tag("Button");  // a modal backdrop: a press on it must not reach the tank
    go.add_component<ServiceOverlay>().sorting_order = DesktopAdService::screen_sorting_order;
    auto& screen = go.add_component<DesktopAdScreen>();
    // The screen can outlast the ad: take_down() just asks the engine to destroy it, and its
    // on_destroyed() may report closed after the ad is gone. lock() then gives null and the report
    // is ignored.
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    screen.setup(kind(), countdown_seconds_,
                 [weak] {
                   if (auto ad = std::static_pointer_cast<DesktopFullScreenAd>(weak.lock())) ad->countdown_ended();
                 },
                 [weak] {
                   if (auto ad = std::static_pointer_cast<DesktopFullScreenAd>(weak.lock())) ad->closed();
                 });
    screen_ = &go;
    post_opened();
    post_impression();
  }
  void destroy() override {
    FullScreenAd::destroy();
    take_down();
  }

 private:
  void countdown_ended() {
    // The other kinds also run a countdown, but its end posts nothing for them.
    if (kind() == AdKind::Rewarded) post_reward({});
  }
  void closed() {
    // Forgotten before the event is queued, as the screen is already on its way out and
    // take_down() need not destroy it again.
    screen_.reset();
    post_closed();
  }
  void take_down() {
    if (GameObject* go = screen_.get()) engine_.destroy(go);
    screen_.reset();
  }
  float countdown_seconds_;
  Ref<GameObject> screen_;
};
}  // namespace

DesktopAdService::DesktopAdService(Engine& engine, float countdown_seconds)
    : AdService(engine), countdown_seconds_(countdown_seconds) {}

void DesktopAdService::initialize(std::function<void()> done, Ref<Object> owner) {
  engine_.post([done = std::move(done)] { if (done) done(); }, owner);
}

std::shared_ptr<BannerAd> DesktopAdService::create_banner(const std::string& unit_id, BannerPlacement placement,
                                                          Ref<Object> owner) {
  return std::make_shared<DesktopBanner>(engine_, unit_id, placement, owner);
}

void DesktopAdService::load(AdKind kind, const std::string& unit_id, LoadCallback done, Ref<Object> owner) {
  // Shared ownership is required, since show() relies on weak_from_this(). The queued call keeps
  // the ad alive until done receives it; if done stores no copy, the ad goes away with that call.
  auto ad = std::make_shared<DesktopFullScreenAd>(engine_, kind, unit_id, owner, countdown_seconds_);
  engine_.post([done = std::move(done), ad] { if (done) done(ad, std::nullopt); }, owner);
}

void DesktopAdService::open_inspector(std::function<void(std::optional<AdError>)> done, Ref<Object> owner) {
  engine_.post([done = std::move(done)] { if (done) done(AdError{5, "The offline stand-in has no inspector."}); }, owner);
}

DesktopAdScreen* DesktopAdService::showing_screen() const {
  // A closed screen can still be found until the engine removes it, so closed and dying ones are
  // skipped.
  for (DesktopAdScreen* s : engine_.find_objects_of_type<DesktopAdScreen>())
    if (!s->closed() && !s->game_object().destroying()) return s;
  return nullptr;
}

}  // namespace platform
