#pragma once
// Registers every scene builder of the game by its scene name.
namespace content {

void register_scenes();

}  // namespace content
