#pragma once
// Drawn pictures of the missile car, the stone man, the fat alien and the eight-claw alien, all
// facing left as every alien does unflipped.
#include "platform/graphics/sprite.hpp"

namespace content {

platform::SpriteArt MissleCarArt();
platform::SpriteArt StoneManArt();
platform::SpriteArt PangZiArt();
platform::SpriteArt EgihtClawFishArt();

}  // namespace content
