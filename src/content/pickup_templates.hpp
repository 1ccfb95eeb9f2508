#pragma once
// The catalogue's pellet templates (one per food kind, in the catalogue's order) and the
// recharging tip, with drawn art.
class AssetManager;

namespace content {

void FillPickupTemplates(AssetManager& am);

}  // namespace content
