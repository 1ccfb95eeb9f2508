#include "platform/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>

#include "platform/core/log.hpp"

namespace platform::sdl {
namespace {
// About 23 ms at 44100 Hz: short enough that a tap's sound feels immediate.
constexpr int kChunkFrames = 1024;
// Two chunks: the one being played and the one that carries the fade.
constexpr Uint32 kCloseFadeMs = 2 * 1000 * kChunkFrames / AudioClip::sample_rate + 5;

void say_silent(const char* why) { Log::warn(std::string("no audio device: running silent (") + why + ")"); }
}  // namespace

bool SdlAudio::open() {
  if (open_) return true;
  if (tried_) return false;  // said once; no retry every frame
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    say_silent(SDL_GetError());
    return false;
  }
  subsystem_ = true;
  // SDL converts the sample format for us; rate and channel count may come back different.
  if (Mix_OpenAudio(AudioClip::sample_rate, AUDIO_F32SYS, 2, kChunkFrames) != 0) {
    say_silent(Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    return false;
  }
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&rate, &format, &channels) == 0 || rate <= 0 || channels <= 0 || format != AUDIO_F32SYS) {
    say_silent("unusable output format");
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    return false;
  }
  rate_ = rate;
  channels_ = channels;
  mixer_ = std::make_unique<VoiceMixer>(rate_);
  open_ = true;
  Mix_HookMusic(&SdlAudio::hook, this);
  return true;
}

void SdlAudio::close() {
  if (open_) {
    if (sounding_) {
      // Let what is playing fade out instead of stopping mid-wave with a click.
      mixer_->submit({});
      SDL_Delay(kCloseFadeMs);
    }
    Mix_HookMusic(nullptr, nullptr);  // waits for a running callback, so the mixer can go
    Mix_CloseAudio();
  }
  open_ = false;
  sounding_ = false;
  mixer_.reset();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
}

void SdlAudio::feed(const AudioSystem& audio) {
  if (!open_ || !mixer_) return;
  std::vector<AudioSystem::Voice> voices = audio.voices();
  sounding_ = !voices.empty();
  mixer_->submit(std::move(voices));
}

void SdlAudio::hook(void* self, unsigned char* stream, int len) {
  auto& a = *static_cast<SdlAudio*>(self);
  if (len <= 0 || !a.mixer_) return;
  // The device was opened as float; SDL converts to whatever the hardware takes.
  std::size_t frames = std::size_t(len) / (sizeof(float) * std::size_t(a.channels_));
  a.mixer_->mix(reinterpret_cast<float*>(stream), frames, a.channels_);
}

}  // namespace platform::sdl
