#pragma once
// Builds "EndingCurtainCallScene": the sea, the rising content (title, closing story and three
// rows of faint pets with the revive fish and its end mark), the bubbles' mark and the return
// button, with the credits' controller.
namespace platform {
class Engine;
}

namespace content {

class EndingSceneBuilder {
 public:
  static void build(platform::Engine& engine);
};

}  // namespace content
