#pragma once
// Builds "BonusResultScene": the title, the shell total with its store button, the shell shop
// with its seven items on the left, the four result blocks and the continue and story buttons
// on the right, the dialog and the store, with the scene's controller on "Canvas".
namespace platform {
class Engine;
}

namespace content {

class BonusResultSceneBuilder {
 public:
  static void build(platform::Engine& engine);
};

}  // namespace content
