/*
 * Ties the clip's closing event to a handler that destroys the tip's own game object.
 */
#include "level/tip_recharging.hpp"

#include "platform/core/engine.hpp"

void TipRecharging::on_created() {
  add_event_handler("MoveOutAnimationDidFinish", [this] { MoveOutAnimationDidFinish(); });
}

void TipRecharging::MoveOutAnimationDidFinish() { game_object().engine().destroy(&game_object()); }
