#include "platform/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/log.hpp"

namespace platform::sdl {

bool SdlAudio::open() {
  if (open_) return true;
  if (tried_) return false;  // said once; no retry every frame
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::warn(std::string("no audio device: running silent (") + SDL_GetError() + ")");
    return false;
  }
  subsystem_ = true;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::warn(std::string("no audio device: running silent (") + Mix_GetError() + ")");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
    return false;
  }
  open_ = true;
  return true;
}

void SdlAudio::close() {
  if (open_) Mix_CloseAudio();
  open_ = false;
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
}

}  // namespace platform::sdl
