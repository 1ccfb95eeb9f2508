#include "tank/fish/destroy_when_inactive.hpp"

#include "platform/engine.hpp"
#include "platform/game_object.hpp"

void DestroyWhenInactive::on_object_deactivated() { game_object().engine().destroy(&game_object()); }
