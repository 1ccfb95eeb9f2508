#pragma once
// The level screen shared by every playing level scene: the tank, the shop bar on the left, the
// top bar with the counters, the prompts and every overlay (present and hidden), and the level
// controller on "GameManager".
namespace content {

void register_level_scenes();

}  // namespace content
