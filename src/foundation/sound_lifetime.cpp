/*
 * Starts one real-time countdown at creation that ends by destroying the owning object.
 */
#include "foundation/sound_lifetime.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"

void SoundLifetime::on_created() {
  delay_real(seconds, [this] { game_object().engine().destroy(&game_object()); });
}
