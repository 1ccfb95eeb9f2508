#pragma once
// Which platform the game runs on, for the game's platform guards ("on Android", "on desktop").
// The build reports its own desktop platform; a test or the settings file may claim another one,
// so that a desktop run can take the paths a phone takes.
#include <optional>
#include <string_view>

namespace platform {

enum class RuntimePlatform {
  Android,
  IPhonePlayer,
  WindowsPlayer,
  OSXPlayer,
  LinuxPlayer,
  WindowsEditor,
  OSXEditor,
  LinuxEditor,
};

class Platform {
 public:
  // The claimed platform if one is claimed, else the build's own.
  static RuntimePlatform current();
  // What this binary was built for: always a desktop player here.
  static RuntimePlatform build_platform();
  // Claims a platform for the rest of the process (or until cleared with nullopt).
  static void claim(std::optional<RuntimePlatform> platform);
  static std::optional<RuntimePlatform> claimed();

  static std::string_view name(RuntimePlatform platform);
  // Case-sensitive, the names name() gives; nullopt for anything else.
  static std::optional<RuntimePlatform> parse(std::string_view name);

  static bool is_mobile(RuntimePlatform platform);
  static bool is_desktop(RuntimePlatform platform) { return !is_mobile(platform); }
};

}  // namespace platform
