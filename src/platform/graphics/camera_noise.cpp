#include "platform/graphics/camera_noise.hpp"

#include <cmath>

#include "platform/graphics/camera.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"

namespace platform {
namespace {

// A lattice value in -1..1 from an integer hash: the same for the same seed, channel and step.
float lattice(std::uint32_t seed, std::uint32_t channel, std::int64_t i) {
  std::uint32_t h = seed * 0x9E3779B1u ^ channel * 0x85EBCA77u ^ static_cast<std::uint32_t>(i) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return float(h) / float(0xFFFFFFFFu) * 2 - 1;
}

}  // namespace

float CameraNoise::noise(float t, std::uint32_t channel) const {
  float f = std::floor(t);
  auto i = static_cast<std::int64_t>(f);
  float u = t - f;
  u = u * u * (3 - 2 * u);  // smoothstep keeps the motion free of jumps
  return mathf::lerp(lattice(seed, channel, i), lattice(seed, channel, i + 1), u);
}

Vec2 CameraNoise::offset_at(float seconds) const {
  if (amplitude == 0) return {};
  // Two octaves make the shake less regular than a single wave.
  float t = seconds * frequency * 8;
  Vec2 n{noise(t, 1) * 0.7f + noise(t * 2.3f, 3) * 0.3f, noise(t, 2) * 0.7f + noise(t * 2.3f, 4) * 0.3f};
  return n * (amplitude * units_per_amplitude);
}

void CameraNoise::on_late_update() {
  clock_ += Time::unscaled_delta_time();
  if (Camera* cam = game_object().get_component<Camera>()) cam->shake_offset = offset_at(clock_);
}

void CameraNoise::on_disabled() {
  if (Camera* cam = game_object().get_component<Camera>()) cam->shake_offset = {};
}

}  // namespace platform
