#pragma once
// The drawn pictures of the virtual aquarium's own fish: the special fish of every stage, and
// the shop's and list's picture of every aquarium kind.
#include "foundation/game_types.hpp"
#include "platform/graphics/sprite.hpp"

namespace content {

class XNiFishArt {
 public:
  // A special fish (kinds 7 to 13); none for any other kind.
  static platform::SpritePtr TYouSprite(XNiFishType type);
  // The picture of any aquarium kind as the shop and the fish list show it: the fish it enters
  // the tank as, with the pre-named kinds' own marks.
  static platform::SpritePtr MenuSprite(XNiFishType type);
  static platform::SpritePtr LastPisaTipSprite();
};

}  // namespace content
