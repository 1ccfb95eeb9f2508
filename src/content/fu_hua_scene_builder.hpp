#pragma once
// Builds "AnimalFuHuaAndXuanZeScene": the sea, the 24 pet tiles in the scroll view, and over them
// the hatch panel with its egg and light, the boss panel, the introduction panel, the dialog and
// the buttons, with the scene's controller.
namespace platform {
class Engine;
}

namespace content {

class FuHuaSceneBuilder {
 public:
  static void build(platform::Engine& engine);
};

}  // namespace content
