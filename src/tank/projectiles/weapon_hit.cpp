/*
 * Drives the hit effect through its Animator. The level setters choose a playback speed and a
 * sprite tint. Hit then shows the object, restarts the clip and pushes the stored speed to the
 * animator. The clip's finish event switches the object off again, so one object serves hit after
 * hit.
 */
#include "tank/projectiles/weapon_hit.hpp"

#include "platform/animation/animator.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/sprite_renderer.hpp"

void WeaponHit::on_created() {
  animator = game_object().get_component<platform::Animator>();
  add_event_handler("WeaponHitAnimationWillBegin", [this] { WeaponHitAnimationWillBegin(); });
  add_event_handler("WeaponHitAnimationDidFinish", [this] { WeaponHitAnimationDidFinish(); });
}

void WeaponHit::on_start() {
  animator = game_object().get_component<platform::Animator>();
  ApplySpeed();
}

// The parameter is what the clip reads; the animator's own speed is what plays it faster.
void WeaponHit::ApplySpeed() {
  platform::Animator* a = animator.get();
  if (!a) return;
  if (a->has_parameter("speed")) a->set_float("speed", speed);
  a->speed = speed;
}

// Stores the speed but does not touch the animator; the next ApplySpeed, for instance the one in
// Hit, passes it on. The table is indexed by the level's number: 3 gives 1.6, and 7 to 10 all give
// 2.4. A number outside 0 to 10 keeps the previous speed.
void WeaponHit::SetSpeedByWQLevel(WQLevel level) {
  static constexpr float speeds[] = {1.0f, 1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.2f, 2.4f, 2.4f, 2.4f, 2.4f};
  int v = static_cast<int>(level);
  if (v >= 0 && v <= 10) speed = speeds[v];
}

void WeaponHit::SetHitColorByWQLevel(WQLevel level) {
  // Levels without a case get white, which also clears a tint left by an earlier level.
  platform::Color c = platform::Color::white();
  switch (level) {
    case WQLevel::l6: c = ParseHtmlColor("#FFEF74"); break;
    case WQLevel::l7: c = ParseHtmlColor("#FFB600"); break;
    case WQLevel::l8: c = ParseHtmlColor("#FF9E00"); break;
    case WQLevel::l9: c = ParseHtmlColor("#FF6700"); break;
    case WQLevel::l10: c = ParseHtmlColor("#FF0E0E"); break;
    default: break;
  }
  if (auto* sr = game_object().get_component<platform::SpriteRenderer>()) sr->set_color(c);
}

void WeaponHit::Hit() {
  game_object().set_active(true);
  if (platform::Animator* a = animator.get()) {
    a->play("Hit", 0);
    ApplySpeed();
  }
}

void WeaponHit::WeaponHitAnimationDidFinish() { game_object().set_active(false); }

// Reads two hex digits per channel, with alpha 255 unless given: "#FFB600" becomes 255, 182, 0,
// 255. The length test comes first, so the later indexing stays inside the text.
platform::Color WeaponHit::ParseHtmlColor(std::string_view text) {
  auto hex = [](char ch) -> int {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
  };
  if (text.size() != 7 && text.size() != 9) return platform::Color::white();
  if (text[0] != '#') return platform::Color::white();
  int bytes[4] = {0, 0, 0, 255};
  const std::size_t count = (text.size() - 1) / 2;
  for (std::size_t i = 0; i < count; ++i) {
    int hi = hex(text[1 + 2 * i]), lo = hex(text[2 + 2 * i]);
    if (hi < 0 || lo < 0) return platform::Color::white();
    bytes[i] = hi * 16 + lo;
  }
  return platform::Color::rgb(bytes[0], bytes[1], bytes[2], bytes[3]);
}

void WeaponHit::describe(platform::DumpFields& out) const {
  out.add("type", static_cast<int>(type));
  out.add("speed", speed);
}
