#pragma once
// The window's sound device through SDL2_mixer. SDL2_mixer has no per-chunk pitch, so the game's
// voices are mixed by our own VoiceMixer inside the mixer's music hook; each frame the loop hands
// over what the audio model says is sounding. Without a device the game runs silent.
#include <memory>

#include "platform/audio/audio_system.hpp"
#include "platform/sdl/voice_mixer.hpp"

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

  // Once a frame, after the engine has stepped: the voices to hear now. Does nothing when silent.
  void feed(const AudioSystem& audio);
  // The device as opened (valid while open).
  int rate() const { return rate_; }
  int channels() const { return channels_; }

 private:
  // Runs on SDL's audio thread.
  static void hook(void* self, unsigned char* stream, int len);

  bool open_ = false;
  bool tried_ = false;
  bool subsystem_ = false;
  bool sounding_ = false;  // the last snapshot had voices
  int rate_ = 0;
  int channels_ = 0;
  std::unique_ptr<VoiceMixer> mixer_;
};

}  // namespace platform::sdl
