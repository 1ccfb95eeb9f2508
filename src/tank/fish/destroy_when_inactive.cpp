/*
 * Destroys the owning object through its engine when it goes inactive.
 */
#include "tank/fish/destroy_when_inactive.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"

void DestroyWhenInactive::on_object_deactivated() { game_object().engine().destroy(&game_object()); }
