#include "foundation/global.hpp"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <vector>

#include "foundation/asset_manager.hpp"
#include "foundation/data_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"

namespace {

// Length of the UTF-8 sequence that starts at text[i]; 1 for a byte that starts none properly.
std::size_t utf8_length(std::string_view text, std::size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
  if (i + n > text.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
  return n;
}

std::vector<std::string_view> split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace

std::vector<int> Global::StarListNumbers(std::string_view list) {
  std::vector<int> out;
  if (list.empty()) return out;
  for (std::string_view part : split(list, '*')) {
    int n = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
    if (!part.empty() && ec == std::errc{} && end == part.data() + part.size()) out.push_back(n);
  }
  return out;
}

std::string Global::FormatTime(int seconds) {
  if (seconds < 0) seconds = 0;
  const int h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  char buf[32];
  if (h != 0)
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
  else
    std::snprintf(buf, sizeof buf, "%02d:%02d", m, s);
  return buf;
}

std::string Global::Reverse(std::string_view text) {
  std::vector<std::string_view> chars;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = utf8_length(text, i);
    chars.push_back(text.substr(i, n));
    i += n;
  }
  std::string out;
  out.reserve(text.size());
  for (auto it = chars.rbegin(); it != chars.rend(); ++it) out.append(*it);
  return out;
}

std::string Global::HandleString(std::string_view stored) {
  std::vector<std::string_view> parts = split(stored, ' ');
  std::string out;
  out.reserve(stored.size());
  for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
    if (it != parts.rbegin()) out += ' ';
    out += Reverse(*it);
  }
  return out;
}

std::string Global::GetRandomString() {
  const int length = platform::Random::range(8, 18);
  std::string out;
  for (int i = 0; i < length; ++i) out += GLYPHS[platform::Random::range(0, int(GLYPHS.size()))];
  return out;
}

std::string Global::GetShortRandomString() {
  std::string out;
  for (int i = 0; i < 5; ++i) out += GLYPHS[platform::Random::range(0, int(GLYPHS.size()))];
  return out;
}

std::string Global::GetShortRandomStringNotIn(const std::vector<std::string>& taken) {
  auto is_taken = [&](const std::string& s) { return std::find(taken.begin(), taken.end(), s) != taken.end(); };
  std::string out = GetShortRandomString();
  for (int tries = 0; tries < 16 && is_taken(out); ++tries) out = GetShortRandomString();
  // Counting up in the alphabet's order from the last draw ends: fewer strings are taken than exist.
  while (is_taken(out)) {
    for (std::size_t i = out.size(); i-- > 0;) {
      const std::size_t at = GLYPHS.find(out[i]);
      const std::size_t next = at == std::string::npos ? 0 : (at + 1) % GLYPHS.size();
      out[i] = GLYPHS[next];
      if (next != 0) break;
    }
  }
  return out;
}

platform::GameObject* Global::FindInActiveObjectByName(std::string_view name) {
  auto* engine = platform::Engine::current_or_null();
  if (!engine) return nullptr;
  platform::GameObject* found = engine->find_by_name(name);
  return found && !found->destroying() ? found : nullptr;
}

int Global::GetHasFuHuaAnimalCount() {
  return static_cast<int>(Global::StarListNumbers(DataManager::ObtainHasFuHuaAnimalsList()).size());
}

void Global::AddAnimalToHasFuHuaAnimalList(AnimailType type) {
  if (type == AnimailType::BOSS) return;
  const int t = static_cast<int>(type);
  std::string list = DataManager::ObtainHasFuHuaAnimalsList();
  for (int n : Global::StarListNumbers(list))
    if (n == t) return;
  list = list.empty() ? std::to_string(t) : list + "*" + std::to_string(t);
  DataManager::KeepHasFuHuaAnimalsList(list);
}

const char* Global::GetColorMatericalNameByType(ZJFishColorType type) {
  static constexpr const char* names[] = {
      "zjColorMat01", "zjColorMat02", "zjColorMat03", "zjColorMat04", "zjColorMat05", "zjColorMat06",
      "zjColorMat07", "zjColorMat08", "zjColorMat09", "zjColorMat10", "zjColorMat11", "zjColorMat12",
      "zjColorMat13", "zjColorMat14", "zjColorMatCaihong", "zjColorMatGravo", "zjColorMatHollin",
      "xiaoSRYColorMat01", "xiaoSRYColorMat02", "xiaoSRYColorMat03", "xiaoSRYColorMat04",
      "xiaoSRYColorMat05", "xiaoSRYColorMat06", "xiaoSRYColorMat07", "xiaoSRYColorMat08",
      "xiaoSRYColorMat09", "xiaoSRYColorMat10", "xiaoSRYColorMat11", "xiaoSRYColorMat12",
      "xiaoSRYColorMatCaihong", "xiaoSRYColorMatPelarCaihong", "xiaoSRYColorMatMrovant",
      "bigSRYColorMatTessaaalyy"};
  const int i = static_cast<int>(type);
  return (i >= 0 && i < 33) ? names[i] : names[0];
}

const Material* Global::GetColorMatericalByType(ZJFishColorType type) {
  return AssetManager::GetAssetManager().FindMaterial(GetColorMatericalNameByType(type));
}
