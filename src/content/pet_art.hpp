#pragma once
// The pets' drawn pictures, facing left as every pet picture does.
#include "foundation/game_types.hpp"
#include "platform/graphics/sprite.hpp"

namespace content {

// None for a kind that has no picture yet.
platform::SpritePtr PetSprite(AnimailType type);
// A pet's other look: attacking, biting, in its attack posture, asleep; its picture otherwise.
platform::SpritePtr PetPoseSprite(AnimailType type);
// The flash fish at a charge of 0 to 3.
platform::SpritePtr FlashFishSprite(int charge);
// The boxing penguin's fist.
platform::SpritePtr BoxingGloveSprite();
// The oyster open with its pearl, and open without it.
platform::SpritePtr OysterOpenSprite(bool withPearl);

}  // namespace content
