/*
 * Answers which platform to act as: the claimed value if one is set, otherwise the one the
 * preprocessor chose at build time. The claim is a single atomic integer shared by the whole
 * process, so current() can change between two calls. Naming and parsing search the same table,
 * which keeps them inverse to each other.
 */
#include "platform/core/platform.hpp"

#include <array>
#include <atomic>
#include <utility>

namespace platform {
namespace {
// -1: nothing claimed; otherwise the enum value. Read from worker threads too, hence atomic.
std::atomic<int> g_claimed{-1};

// A new enum value needs a row here and a larger size; without a row, name() falls back to
// "LinuxPlayer" and parse() cannot return it.
constexpr std::array<std::pair<RuntimePlatform, std::string_view>, 8> kNames{{
    {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
    {RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
    {RuntimePlatform::OSXPlayer, "OSXPlayer"},
    {RuntimePlatform::LinuxPlayer, "LinuxPlayer"},
    {RuntimePlatform::WindowsEditor, "WindowsEditor"},
    {RuntimePlatform::OSXEditor, "OSXEditor"},
    {RuntimePlatform::LinuxEditor, "LinuxEditor"},
}};
}  // namespace

RuntimePlatform Platform::build_platform() {
#if defined(_WIN32)
  return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
  return RuntimePlatform::OSXPlayer;
#else
  return RuntimePlatform::LinuxPlayer;
#endif
}

RuntimePlatform Platform::current() {
  // Read once, so the test and the cast see the same value even if another thread claims in
  // between.
  int c = g_claimed.load();
  return c < 0 ? build_platform() : static_cast<RuntimePlatform>(c);
}

void Platform::claim(std::optional<RuntimePlatform> platform) {
  g_claimed.store(platform ? static_cast<int>(*platform) : -1);
}

std::optional<RuntimePlatform> Platform::claimed() {
  int c = g_claimed.load();
  if (c < 0) return std::nullopt;
  return static_cast<RuntimePlatform>(c);
}

std::string_view Platform::name(RuntimePlatform platform) {
  for (auto& [p, n] : kNames)
    if (p == platform) return n;
  return "LinuxPlayer";
}

std::optional<RuntimePlatform> Platform::parse(std::string_view name) {
  for (auto& [p, n] : kNames)
    if (n == name) return p;
  return std::nullopt;
}

bool Platform::is_mobile(RuntimePlatform platform) {
  return platform == RuntimePlatform::Android || platform == RuntimePlatform::IPhonePlayer;
}

}  // namespace platform
