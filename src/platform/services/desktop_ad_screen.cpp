/*
 * Builds the placeholder ad from overlay elements and runs its countdown. setup() has to come
 * first: it stores both callbacks and adds the "Countdown" element that show_countdown() later
 * finds by name. on_frame() ends the countdown once, while close() and on_destroyed() share
 * closed_, so the closed callback runs at most once whichever comes first.
 */
#include "platform/services/desktop_ad_screen.hpp"

#include <cmath>

#include "platform/core/engine.hpp"
#include "platform/services/service_overlay.hpp"

namespace platform {
namespace {
const char* kind_title(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "Interstitial ad";
    case AdKind::Rewarded: return "Rewarded video";
    case AdKind::AppOpen: return "App-open ad";
  }
  return "Ad";
}

ServiceOverlay::Element text(std::string name, std::string s, Vec2 offset, Vec2 size, float font_px, bool bold = false) {
  ServiceOverlay::Element e;
  e.kind = DrawItem::Kind::Text;
  e.name = std::move(name);
  e.text = std::move(s);
  e.offset = offset;
  e.size = size;
  e.font_px = font_px;
  e.bold = bold;
  return e;
}

ServiceOverlay::Element box(std::string name, Vec2 offset, Vec2 size, Color color, bool clickable = false) {
  ServiceOverlay::Element e;
  e.name = std::move(name);
  e.offset = offset;
  e.size = size;
  e.color = color;
  e.clickable = clickable;
  return e;
}
}  // namespace

void DesktopAdScreen::setup(AdKind kind, float countdown_seconds, std::function<void()> on_countdown_done,
                            std::function<void()> on_closed) {
  kind_ = kind;
  // A negative countdown counts as zero. Even then the end is not reported from here but by the
  // next on_frame().
  remaining_ = std::max(0.f, countdown_seconds);
  on_countdown_done_ = std::move(on_countdown_done);
  on_closed_ = std::move(on_closed);

  ServiceOverlay* o = overlay();
  if (!o) o = &game_object().add_component<ServiceOverlay>();
  o->elements.clear();
  ServiceOverlay::Element backdrop;
  backdrop.name = "Backdrop";
  backdrop.full_screen = true;
  backdrop.color = Color::rgb(0, 0, 0, 220);
  o->add(backdrop);
  // The offset is minus half the size on both axes, so the panel is centred on its anchor,
  // spanning -360 to 360 across and -220 to 220 up.
  o->add(box("Panel", {-360, -220}, {720, 440}, Color::rgb(38, 46, 62)));
  o->add(text("Title", "Advertisement", {-340, 110}, {680, 60}, 40, true));
  o->add(text("Kind", kind_title(kind), {-340, 60}, {680, 40}, 26));
  o->add(text("Body", "Offline stand-in: no ad network on this computer", {-340, 0}, {680, 40}, 22));
  o->add(text("Countdown", "", {-340, -90}, {680, 50}, 30));
  o->add(box(std::string(close_button), {220, 150}, {120, 50}, Color::rgb(190, 60, 60), true));
  o->add(text("CloseLabel", "Close", {220, 150}, {120, 50}, 24, true));
  show_countdown();
}

void DesktopAdScreen::show_countdown() {
  ServiceOverlay* o = overlay();
  if (!o) return;
  ServiceOverlay::Element* e = o->element("Countdown");
  if (!e) return;
  // Rounded up, so 4.2 seconds left reads as 5 and the last 0.1 still reads as 1 rather than 0.
  int seconds = static_cast<int>(std::ceil(remaining_));
  if (kind_ == AdKind::Rewarded)
    e->text = countdown_done_ ? "Reward earned" : "Reward in " + std::to_string(seconds) + " s";
  else
    e->text = countdown_done_ ? "Ad over: close it to go on" : "Ad ends in " + std::to_string(seconds) + " s";
}

void DesktopAdScreen::on_frame(float unscaled_dt) {
  if (closed_ || countdown_done_) return;
  remaining_ = std::max(0.f, remaining_ - unscaled_dt);
  if (remaining_ <= 0) {
    // Set before the callback, so code it calls already sees countdown_done() as true, and the
    // guard above keeps later frames from reporting the end again.
    countdown_done_ = true;
    if (auto f = on_countdown_done_) f();
  }
  show_countdown();
}

void DesktopAdScreen::on_click(std::string_view button) {
  if (button == close_button) close();
}

void DesktopAdScreen::close() {
  if (closed_) return;
  // Set before destroy() and the callback: the teardown that follows reaches on_destroyed(), which
  // would otherwise report the close a second time.
  closed_ = true;
  game_object().engine().destroy(&game_object());
  if (auto f = on_closed_) f();
}

void DesktopAdScreen::on_destroyed() {
  // Taken down by something else (a scene load, the ad destroyed): report it closed once.
  if (closed_) return;
  closed_ = true;
  if (auto f = on_closed_) f();
}

}  // namespace platform
