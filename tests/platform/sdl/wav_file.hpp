#pragma once
// Writes mono float samples as a 16-bit PCM WAV file, so a mix made in a test can be listened to.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace platform::sdl {

inline bool write_wav(const std::string& path, const std::vector<float>& samples, int rate) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) f.put(char((v >> (8 * i)) & 0xff));
  };
  auto u16 = [&](std::uint16_t v) {
    f.put(char(v & 0xff));
    f.put(char(v >> 8));
  };
  const auto data_bytes = std::uint32_t(samples.size() * 2);
  f.write("RIFF", 4);
  u32(36 + data_bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(std::uint32_t(rate));
  u32(std::uint32_t(rate) * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(data_bytes);
  for (float s : samples) u16(std::uint16_t(std::int16_t(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f))));
  return bool(f);
}

}  // namespace platform::sdl
