#include "tank/effects/chuan_yue_door.hpp"

#include "platform/animation/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"

void ChuanYueDoor::on_created() {
  animator = game_object().get_component<platform::Animator>();
  add_event_handler("CloseAnimationDidFinish", [this] { CloseAnimationDidFinish(); });
}

void ChuanYueDoor::Close() {
  if (platform::Animator* a = animator.get()) a->set_bool("isClose", true);
}

void ChuanYueDoor::CloseAnimationDidFinish() {
  game_object().set_active(false);
  // Every alien brings a door of its own and none is shown again, so a closed one goes for good
  // rather than piling up in a tank that sees alien after alien.
  game_object().engine().destroy(&game_object());
}
