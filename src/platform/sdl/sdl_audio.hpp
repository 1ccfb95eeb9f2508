#pragma once
// The window's sound device through SDL2_mixer. It opens and closes the device; playing the
// game's sounds joins here once the engine's audio model hands over what to play.
#include <string>

namespace platform::sdl {

class SdlAudio {
 public:
  SdlAudio() = default;
  ~SdlAudio() { close(); }
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // False, with one log line, when there is no device: the game then runs silent.
  bool open();
  void close();
  bool is_open() const { return open_; }

 private:
  bool open_ = false;
  bool tried_ = false;
  bool subsystem_ = false;
};

}  // namespace platform::sdl
