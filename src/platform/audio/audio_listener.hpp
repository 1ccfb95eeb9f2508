#pragma once
// The listener's global pause: while it is on, every source that does not ignore it holds its
// position and reports not playing. The state belongs to the current engine's AudioSystem.
namespace platform {

class AudioListener {
 public:
  static void set_pause(bool paused);
  static bool paused();
};

}  // namespace platform
