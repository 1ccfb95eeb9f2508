#pragma once
// A stand-in level scene for the window backend: a tank with fish, food, coins, aliens, pets,
// bubbles and a strip of UI, drawn from art recipes. It lets the window, its screenshot and the
// drawing benchmark run before (and apart from) the game's own scenes.
#include <memory>

#include "platform/graphics/sprite.hpp"

namespace platform {
class Engine;
}

namespace platform::sdl {

class TestCard {
 public:
  static constexpr const char* kSceneName = "WindowTestCard";
  // Builds the scene into the engine: a main camera and about `objects` drawn objects (60 by
  // default, the size of a busy level).
  static void build(Engine& engine, int objects = 60);

  // The card's pictures, also handy on their own.
  static std::shared_ptr<const Sprite> fish_sprite();
  static std::shared_ptr<const Sprite> pellet_sprite();
  static std::shared_ptr<const Sprite> coin_sprite();
  static std::shared_ptr<const Sprite> alien_sprite();
  static std::shared_ptr<const Sprite> pet_sprite();
};

}  // namespace platform::sdl
