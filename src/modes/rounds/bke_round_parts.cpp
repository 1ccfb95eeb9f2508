/*
 * Animates the round's title words and the floating worth text through tweens. Both start
 * transparent and fade in, and each worth text also schedules its own removal.
 */
#include "modes/rounds/bke_round_parts.hpp"

#include "platform/animation/tweens.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rich_text.hpp"

// Hiding the images here gives FadeIn a start from zero; without it the words would show during
// its 0.5 s delay. Only direct children with an image are touched.
void BRWordsAnimate::on_created() {
  for (platform::Transform* child : game_object().transform().children())
    if (auto* img = child->game_object().get_component<platform::Image>()) img->set_alpha(0);
}

void BRWordsAnimate::on_start() {
  BaseClass::on_start();
  FadeIn();
}

void BRWordsAnimate::FadeIn() {
  for (platform::Transform* child : game_object().transform().children())
    if (auto* img = child->game_object().get_component<platform::Image>())
      platform::Tweens::fade(*img, 1, kFadeInSeconds).set_delay(kFadeInDelay);
}

void BRWordsAnimate::FadeOut() {
  for (platform::Transform* child : game_object().transform().children())
    if (auto* img = child->game_object().get_component<platform::Image>()) platform::Tweens::fade(*img, 0, kFadeOutSeconds);
}

void BKeValueText::on_created() { txt = game_object().get_component<platform::RichText>(); }

void BKeValueText::SetTxtPosition(float x, float y) { transform().set_position({x, y, 0}); }

// The tweens overlap: the text is opaque at 0.25 s, rises until 1 s, begins to fade at 0.8 s and
// is gone at 1.1 s, with the object destroyed 0.2 s later.
void BKeValueText::on_start() {
  platform::RichText* label = txt.get();
  if (!label) return;
  label->set_text(txtString);
  label->set_color(txtColor.with_alpha(0));
  platform::Tweens::fade(*label, 1, kFadeInSeconds);
  const platform::Vec3 at = transform().local_position();
  platform::Tweens::move_local(transform(), {at.x, at.y + kRise, at.z}, kRiseSeconds).set_ease(platform::Ease::OutSine);
  // The callback holds a reference it can test, since the object may be gone before the fade
  // completes.
  platform::Ref<platform::GameObject> self(&game_object());
  platform::Tweens::fade(*label, 0, kFadeOutSeconds).set_delay(kFadeOutDelay).on_complete([self] {
    if (platform::GameObject* go = self.get()) go->engine().destroy(go, kDestroyAfterFade);
  });
  transform().set_local_scale({1, 1, 1});
}
