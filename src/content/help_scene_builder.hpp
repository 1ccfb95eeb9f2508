#pragma once
// Builds "Help": the sea behind, the title, the four guide pages with their texts, and the
// skip, return, previous and next buttons, with the guide controller on "Canvas".
namespace platform {
class Engine;
}

namespace content {

class HelpSceneBuilder {
 public:
  static void build(platform::Engine& engine);
};

}  // namespace content
