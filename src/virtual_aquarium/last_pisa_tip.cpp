/*
 * Destroys its own game object when the event "AnimationdDidFinised" arrives from the clip.
 */
#include "virtual_aquarium/last_pisa_tip.hpp"

#include "platform/core/engine.hpp"

void LastPisaTip::on_created() {
  add_event_handler("AnimationdDidFinised", [this] { AnimationdDidFinised(); });
}

void LastPisaTip::AnimationdDidFinised() { game_object().engine().destroy(&game_object()); }
