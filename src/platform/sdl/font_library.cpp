#include "platform/sdl/font_library.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/log.hpp"

namespace platform::sdl {
namespace {

bool readable_file(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::ifstream in(path, std::ios::binary);
  return in.good();
}

}  // namespace

FontLibrary::Lookup FontLibrary::locate(const std::string& setting, const std::string& default_path) {
  Lookup out;
  if (!setting.empty()) {
    if (!readable_file(setting)) {
      out.error = "font file \"" + setting + "\" from the font setting cannot be read";
      return out;
    }
    out.regular = setting;
    return out;
  }
  if (!readable_file(default_path)) {
    out.error = "DejaVu Sans not found at " + default_path +
                ": install the package fonts-dejavu-core or set the font path";
    return out;
  }
  out.regular = default_path;
  std::string bold = (std::filesystem::path(default_path).parent_path() / "DejaVuSans-Bold.ttf").string();
  if (readable_file(bold)) out.bold = bold;
  return out;
}

FontLibrary::FontLibrary(Lookup files) : files_(std::move(files)) {
  if (TTF_Init() == 0) {
    ttf_ready_ = true;
  } else {
    Log::error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
  }
}

FontLibrary::~FontLibrary() {
  open_.clear();
  if (ttf_ready_) TTF_Quit();
}

int FontLibrary::clamp_size(int pixel_size) { return std::clamp(pixel_size, 4, 512); }

TTF_Font* FontLibrary::font(int pixel_size, bool bold) {
  if (!ttf_ready_ || !files_.ok()) return nullptr;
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
  if (bold && files_.bold.empty()) TTF_SetFontStyle(f.get(), TTF_STYLE_BOLD);
  TTF_Font* raw = f.get();
  open_.emplace(key, std::move(f));
  return raw;
}

}  // namespace platform::sdl
