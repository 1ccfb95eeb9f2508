#pragma once
// Fills the catalogue "AssetManagerContainer": the game's sounds, tunes, materials and the
// templates and pictures drawn in code. Only the egg-breaking and reward-shell templates stay
// empty: nothing reads them (the eggs and the menu's shell shower carry their own pictures).
#include <memory>

class AssetManager;

namespace content {

class AssetCatalogue {
 public:
  static std::unique_ptr<AssetManager> build();
  // Makes build() the way the game loads its catalogue.
  static void install();
};

}  // namespace content
