#pragma once
// The game's one typeface, DejaVu Sans, opened through SDL_ttf at each pixel size asked for.
#include <map>
#include <string>
#include <utility>

#include "platform/sdl/sdl_handles.hpp"
#include "platform/ui/font_metrics.hpp"

namespace platform::sdl {

class FontLibrary {
 public:
  static constexpr const char* kDefaultPath = FontFiles::kDefaultPath;
  // The same files the text layout measures with (platform/ui/font_metrics).
  using Lookup = FontFiles;
  static Lookup locate(const std::string& setting, const std::string& default_path = kDefaultPath) {
    return FontFiles::locate(setting, default_path);
  }

  // Opens nothing yet: faces are opened per size on first use.
  explicit FontLibrary(Lookup files);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The face at this pixel size (clamped to a sane range), or null if it cannot be opened.
  TTF_Font* font(int pixel_size, bool bold = false);
  static int clamp_size(int pixel_size);

 private:
  Lookup files_;
  bool ttf_ready_ = false;
  std::map<std::pair<int, bool>, FontPtr> open_;
};

}  // namespace platform::sdl
