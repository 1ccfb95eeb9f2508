/*
 * Gives each wrapper an object of its own without a parent, so one can remove itself without
 * taking the other along.
 */
#include "content/service_wrappers.hpp"

#include "frontend/g_ad_mob_manager.hpp"
#include "frontend/iap_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"

namespace content {

void add_service_wrappers(platform::Engine& engine) {
  engine.create_object("GAdMobManager").add_component<GAdMobManager>();
  engine.create_object("IAPManager").add_component<IAPManager>();
}

}  // namespace content
