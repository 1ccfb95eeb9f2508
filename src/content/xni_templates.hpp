#pragma once
// The virtual aquarium's catalogue entries: the two ornaments (bubble machine and alien portal)
// with their animations, and the special fish.
#include "platform/graphics/sprite.hpp"

class AssetManager;

namespace content {

void FillXNiTemplates(AssetManager& am);
platform::SpritePtr PPQiSprite();
platform::SpritePtr AlienCSMSprite();

}  // namespace content
