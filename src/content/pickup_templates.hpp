#pragma once
// The catalogue's pellet templates (one per food kind, in the catalogue's order) and the
// recharging tip, with drawn art.
#include "platform/graphics/sprite.hpp"
#include "tank/pickups/shi_wu_type.hpp"

class AssetManager;

namespace content {

void FillPickupTemplates(AssetManager& am);
// The picture of a pellet of that food.
platform::SpritePtr ShiWuSprite(ShiWuType type);

}  // namespace content
