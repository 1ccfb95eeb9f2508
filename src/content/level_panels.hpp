#pragma once
// The level screen's pause, game-over and revive overlays, each hidden behind a full-screen
// backdrop tagged "Button" so that no press reaches the tank.
namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace content {

class LevelPanels {
 public:
  static void build_pause_panel(platform::Engine& e, platform::GameObject& parent);
  static void build_game_over_panel(platform::Engine& e, platform::GameObject& parent);
  static void build_revive_panel(platform::Engine& e, platform::GameObject& parent);
};

}  // namespace content
