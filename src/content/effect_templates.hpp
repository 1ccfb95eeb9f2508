#pragma once
// The catalogue's effects (bubble emitters, the blue burst, blood, the alien portal, the alien
// death bubble, the musical note) and its shells, with drawn art and their animations; and the
// background schools and boat that scenes with background life place.
#include <vector>

#include "platform/core/game_template.hpp"
#include "platform/graphics/sprite.hpp"

class AssetManager;

namespace content {

// Fills every effect and shell entry of the catalogue.
void FillEffectTemplates(AssetManager& am);
void FillBKeTemplates(AssetManager& am);

// School templates for a scene's FishGroupManager, and the boat of "Bg/boat".
std::vector<platform::GameTemplate> FishGroupTemplates();
platform::SpritePtr BoatSprite();

}  // namespace content
