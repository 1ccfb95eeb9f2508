#pragma once
// Builds "StroiesScene": the sea behind with the bubbles' mark, and over it the page of the 32
// stories (all hidden), the top bar with previous, next and the index label, and the return
// button, with the stories controller on "SubCanvas".
namespace platform {
class Engine;
}

namespace content {

class StoriesSceneBuilder {
 public:
  static void build(platform::Engine& engine);
};

}  // namespace content
