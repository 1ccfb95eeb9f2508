#pragma once
// The drops as the catalogue serves them: one template per coin kind, each with its drawn
// picture, a circle collider for taps and a box collider for the fish and pets that touch drops,
// and the bubble a bursting bomb leaves.
#include <vector>

#include "platform/core/game_template.hpp"
#include "platform/graphics/sprite.hpp"
#include "tank/pickups/jing_bi_type.hpp"

namespace content {

// Numbers outside the set get the silver coin's template.
const platform::GameTemplate& JingBiTemplate(JingBiType type);
// All nine, in coin-type order.
std::vector<platform::GameTemplate> JingBiTemplates();
platform::SpritePtr JingBiSprite(JingBiType type);

}  // namespace content
