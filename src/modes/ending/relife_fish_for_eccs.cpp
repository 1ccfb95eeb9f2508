/*
 * Swims an initially invisible fish left, right and left again, one row lower each time, and fades
 * in the pets it touches. It waits until isCanMove is set from outside; after that EndPass
 * switches the flag off and on between passes, and the line number selects the direction.
 */
#include "modes/ending/relife_fish_for_eccs.hpp"

#include "foundation/global.hpp"
#include "platform/animation/tweens.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/physics/collider_2d.hpp"

void RelifeFishForECCS::on_start() {
  const platform::Vec3 at = transform().position();
  // The start is the right-hand turning point and the marker the left-hand one; only their x
  // values end a pass.
  begPos = {at.x, at.y};
  sr = game_object().get_component<platform::SpriteRenderer>();
  if (platform::Transform* parent = transform().parent())
    if (platform::Transform* mark = parent->find("RelifeFishEndPos")) {
      const platform::Vec3 e = mark->position();
      endpos = {e.x, e.y};
    }
  if (sr) sr->set_alpha(0);
  isShouldFadeIn = true;
}

void RelifeFishForECCS::on_update() {
  if (Global::isGamePaused || !isCanMove) return;
  if (isShouldFadeIn) {
    if (sr) platform::Tweens::fade(*sr, 1, kFadeInSeconds);
    // Cleared at once, so the fade starts once per pass instead of on every frame.
    isShouldFadeIn = false;
  }
  const float step = kSpeed * platform::Time::delta_time();
  platform::Vec3 p = transform().position();
  if (line == 1 || line == 3) {
    p.x -= step;
    transform().set_position(p);
    // Pass 1 leads to 2 and pass 3 to 4, a number for which on_update has no movement.
    if (p.x <= endpos.x) EndPass(line + 1, true);
  } else if (line == 2) {
    p.x += step;
    transform().set_position(p);
    if (p.x >= begPos.x) EndPass(3, false);
  }
}

void RelifeFishForECCS::EndPass(int nextLine, bool flip) {
  // Stops on_update during the fade and the wait; otherwise the end of the pass would be found
  // again on the next frame.
  isCanMove = false;
  line = nextLine;
  platform::Ref<RelifeFishForECCS> self(this);
  if (platform::SpriteRenderer* r = sr.get())
    platform::Tweens::fade(*r, 0, kFadeOutSeconds).on_complete([self, flip] {
      // The fish turns only once it has faded out, so the flip is not seen. The reference is
      // tested because the fish may be gone by then.
      if (self) self->Flip(flip);
    });
  // After the third pass the fish stays gone.
  if (nextLine > 3) return;
  // The drop to the next row happens while the fish waits, just before it may move and fade in
  // again.
  Delay(kNextPassAfter, [this] {
    platform::Vec3 p = transform().position();
    p.y -= kPassDrop;
    transform().set_position(p);
    isShouldFadeIn = true;
    isCanMove = true;
  });
}

void RelifeFishForECCS::on_trigger_enter(platform::Collider2D& other) {
  if (!other.game_object().compare_tag("Animal")) return;
  if (auto* pet = other.game_object().get_component<platform::SpriteRenderer>()) platform::Tweens::fade(*pet, 1, kPetFadeInSeconds);
}
