#pragma once
// The game's one typeface, DejaVu Sans, opened through SDL_ttf at each pixel size asked for.
#include <map>
#include <string>
#include <utility>

#include "platform/sdl/sdl_handles.hpp"

namespace platform::sdl {

class FontLibrary {
 public:
  // Where Debian's fonts-dejavu-core puts the face.
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  struct Lookup {
    std::string regular;  // the face to use
    std::string bold;     // its bold sibling, or empty to embolden the regular face
    std::string error;    // why no face was found; empty when one was
    bool ok() const { return error.empty(); }
  };
  // A non-empty setting must name a readable file; otherwise the default path is tried.
  static Lookup locate(const std::string& setting, const std::string& default_path = kDefaultPath);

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
