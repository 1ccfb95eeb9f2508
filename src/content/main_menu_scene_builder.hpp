#pragma once
// Builds "MainScene": the sea behind, the title, the four mode buttons, the profile, shells,
// switches, guide and store, and the menu's dialogs, with the menu controller on "Canvas".
namespace platform {
class Engine;
}

namespace content {

class MainMenuSceneBuilder {
 public:
  static void build(platform::Engine& engine);
};

}  // namespace content
