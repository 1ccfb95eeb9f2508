#pragma once
// Builds "BKeDropRoundScene": the sea, the countdown and title words, the time left, the shell
// total and pause button, the pause panel and the round's manager with its shell manager.
namespace platform {
class Engine;
}

namespace content {

class BKeDropRoundSceneBuilder {
 public:
  static void build(platform::Engine& engine);
};

}  // namespace content
