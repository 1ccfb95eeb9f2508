/*
 * Starts SDL_ttf and hands out faces from a cache filled on first request, which owns them until
 * the library is destroyed.
 */
#include "platform/sdl/font_library.hpp"

#include <algorithm>

#include "platform/core/log.hpp"

namespace platform::sdl {
FontLibrary::FontLibrary(Lookup files) : files_(std::move(files)) {
  if (TTF_Init() == 0) {
    ttf_ready_ = true;
  } else {
    Log::error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
  }
}

FontLibrary::~FontLibrary() {
  // Faces must close before TTF_Quit; left to member destruction, they would close after it.
  open_.clear();
  if (ttf_ready_) TTF_Quit();
}

int FontLibrary::clamp_size(int pixel_size) { return std::clamp(pixel_size, 4, 512); }

TTF_Font* FontLibrary::font(int pixel_size, bool bold) {
  if (!ttf_ready_ || !files_.ok()) return nullptr;
  // Clamped before the key is built, so sizes 2 and 4 share one entry.
  pixel_size = clamp_size(pixel_size);
  auto key = std::make_pair(pixel_size, bold);
  auto it = open_.find(key);
  if (it != open_.end()) return it->second.get();
  const std::string& path = bold && !files_.bold.empty() ? files_.bold : files_.regular;
  FontPtr f(TTF_OpenFont(path.c_str(), pixel_size));
  if (!f) {
    Log::error("cannot open font \"" + path + "\": " + TTF_GetError());
    return nullptr;
  }
  // The style is set on a handle cached under the bold key, so the regular face stays unstyled.
  if (bold && files_.bold.empty()) TTF_SetFontStyle(f.get(), TTF_STYLE_BOLD);
  TTF_Font* raw = f.get();
  open_.emplace(key, std::move(f));
  return raw;
}

}  // namespace platform::sdl
