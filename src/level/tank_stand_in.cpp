/*
 * Counts each return from the pool and reports that count with the kind, so a dump shows how often
 * an object was reused.
 */
#include "level/tank_stand_in.hpp"

#include "platform/core/dump_fields.hpp"
#include "platform/core/game_object.hpp"

void TankStandIn::ReUse() {
  ++reuseCount;
  game_object().set_active(true);
}

TankStandIn* TankStandIn::Of(const platform::GameObject* go) { return go ? go->get_component<TankStandIn>() : nullptr; }

void TankStandIn::describe(platform::DumpFields& out) const {
  out.add("kind", kind);
  out.add("reuseCount", reuseCount);
}
