#pragma once
// The catalogue's pellet templates (one per food kind) and the recharging tip, with drawn art.
namespace content {

void register_pickup_templates();

}  // namespace content
