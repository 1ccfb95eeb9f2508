#pragma once
// The tank's collision layers and which of them make contacts with each other.
namespace content {

struct CollisionLayers {
  // Fish that eat no other fish: two of them touching mean nothing to either.
  static constexpr int Fish = 8;
  // Fish that eat fish (the piranhas, the two-tongs fish): they meet every other fish.
  static constexpr int FishHunter = 9;
  // Coins, pellets and shells: none of them cares about another.
  static constexpr int Pickup = 10;

  // Sets the layer matrix; called once when the scenes are registered.
  static void configure();
};

}  // namespace content
