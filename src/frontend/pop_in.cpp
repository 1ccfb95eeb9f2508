/*
 * Restarts the entrance from half size on each call, ending a running tween first; with a null
 * panel it just activates the dialog.
 */
#include "frontend/pop_in.hpp"

#include "platform/animation/ease.hpp"
#include "platform/core/game_object.hpp"
#include "platform/animation/tweens.hpp"

void PopIn::Show(platform::GameObject& dialog, platform::GameObject* panel) {
  dialog.set_active(true);
  if (!panel) return;
  platform::Transform& t = panel->transform();
  platform::Tweens::kill_all(t);
  t.set_local_scale({0.5f, 0.5f, 1});
  platform::Tweens::scale(t, platform::Vec3{1, 1, 1}, kSeconds).set_ease(platform::Ease::OutBack).set_update(true);
}
