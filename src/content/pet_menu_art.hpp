#pragma once
// The pets as the menus show them: the menu templates of the catalogue (one per pet kind, the
// boss after the tadpole), each pet's name and the introduction cards of the picking scene.
#include <string>

#include "foundation/game_types.hpp"
#include "platform/graphics/sprite.hpp"

class AssetManager;

namespace content {

void FillPetMenuTemplates(AssetManager& am);
// The pet's drawn picture, or a plain sea creature in the pet's own colour while it has none.
platform::SpritePtr PetMenuSprite(AnimailType type);
// Empty for the boss and the bonus egg.
std::string PetDisplayName(AnimailType type);
// The card the info button and the hatch panel show: picture, name and what the pet does.
platform::SpritePtr PetIntroSprite(AnimailType type);
// The tadpole's card with its 5000-shell award.
platform::SpritePtr KDouIntroWithAwardSprite();
// The pet's name as a picture for its tile.
platform::SpritePtr PetNameSprite(AnimailType type);

}  // namespace content
