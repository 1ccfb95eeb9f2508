#pragma once
// The pictures of the shop bar: what each button sells, drawn so a player sees it at a glance.
// The egg and weapon pictures also serve the catalogue's lists.
#include "platform/graphics/sprite.hpp"
#include "tank/fish/zj_fish_type.hpp"
#include "tank/pickups/shi_wu_type.hpp"

namespace content {

class ShopBarArt {
 public:
  // The egg with `bought` of its three pieces in place and the next one glowing.
  static platform::SpritePtr EggSprite(int bought);
  static platform::SpritePtr WholeEggSprite();
  // The weapon upgrade on offer at weapon level `level` (it brings level + 1).
  static platform::SpritePtr WeaponSprite(int level);
  // A pellet of that food with an arrow: the better food on offer.
  static platform::SpritePtr FoodUpgradeSprite(ShiWuType type);
  // Pellets falling: more food at once.
  static platform::SpritePtr FoodCapSprite();
  static platform::SpritePtr PotionSprite();
  static platform::SpritePtr FishSprite(ZJFishType type);
  static platform::SpritePtr FourLeggedFishSprite();
  static platform::SpritePtr TwoTongsFishSprite();
  static platform::SpritePtr RandomPetSprite();
};

}  // namespace content
