#pragma once
// Fills the catalogue "AssetManagerContainer": the game's sounds, tunes, materials and the
// templates and pictures drawn in code. Groups whose objects are not made yet stay empty.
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
