#pragma once
// Builds the level pickers of the time mode ("SJianModeLevelPickerScene") and the challenge
// mode ("TZhanMDLevelPickerScene"): four entries in the menu's style, the return button and, in
// the challenge picker, the stories button.
namespace platform {
class Engine;
}

namespace content {

class LevelPickerSceneBuilder {
 public:
  static void build_time(platform::Engine& engine);
  static void build_challenge(platform::Engine& engine);
};

}  // namespace content
